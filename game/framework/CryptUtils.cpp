/*
 * Hashes bytes directly or on a worker that shares its flag and result with the owner.
 */
#include "framework/CryptUtils.h"

#include "engine/net/Md5.h"

std::string CryptUtils::Md5(const std::string& bytes) { return engine::Md5::Hex(std::string_view(bytes)); }

CryptUtils::MD5Thread::MD5Thread(std::string bytes)
    : worker_([bytes = std::move(bytes), done = done_, result = result_] {
          *result = engine::Md5::Hex(std::string_view(bytes));
          // Set last, so whoever sees true reads a finished digest.
          done->store(true);
      }) {}

// Waits for a running digest, as destroying a joinable thread ends the program.
CryptUtils::MD5Thread::~MD5Thread() {
    if (worker_.joinable()) worker_.join();
}
