/*
 * Computes MD5 digests as hexadecimal text through OpenSSL and draws random alphanumeric text.
 * Both Hex overloads end in the same byte-based digest code; RandomText stands apart and shares no
 * state with them.
 */
#include "engine/net/Md5.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <random>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

// The high half of each byte comes first, so 0xaf becomes "af".
std::string ToHex(const unsigned char* digest, unsigned length) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        out += digits[digest[i] >> 4];
        out += digits[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    // The steps run in order and stop at the first failure. The result is then an empty string,
    // which callers can tell from a real digest of 32 digits.
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) {
        Debug::LogError("Md5: digest failed");
        return {};
    }
    return ToHex(digest, length);
}

std::string Md5::Hex(std::string_view bytes) {
    return Hex(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string RandomText(std::size_t length) {
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr unsigned kAlphabet = sizeof(alphabet) - 1;  // 62
    // 256 % 62 is 8, so the limit is 248, or 4 * 62: each character matches exactly four byte
    // values. Without the limit, bytes 248 to 255 would favour the first eight characters.
    constexpr unsigned kLimit = 256 - 256 % kAlphabet;    // rejection keeps the draw uniform
    std::string out;
    out.reserve(length);
    unsigned char buffer[64];
    // Rejected bytes add nothing, so the buffer is refilled until the text is long enough.
    while (out.size() < length) {
        // If OpenSSL cannot supply bytes, the whole buffer is filled from std::random_device
        // instead.
        if (RAND_bytes(buffer, sizeof buffer) != 1) {
            std::random_device device;
            for (auto& b : buffer) b = static_cast<unsigned char>(device());
        }
        for (unsigned char b : buffer) {
            if (out.size() == length) break;
            if (b < kLimit) out += alphabet[b % kAlphabet];
        }
    }
    return out;
}

}  // namespace engine
