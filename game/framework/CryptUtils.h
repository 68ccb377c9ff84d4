#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

// MD5 digests as lower-case hex, directly or on a worker thread.
class CryptUtils {
public:
    static std::string Md5(const std::string& bytes);

    // Computes one digest on its own thread; poll isDone, then read result.
    class MD5Thread {
    public:
        explicit MD5Thread(std::string bytes);
        ~MD5Thread();
        MD5Thread(const MD5Thread&) = delete;
        MD5Thread& operator=(const MD5Thread&) = delete;

        bool isDone() const { return done_->load(); }
        // Empty until done.
        std::string result() const { return isDone() ? *result_ : std::string(); }

    private:
        std::shared_ptr<std::atomic<bool>> done_ = std::make_shared<std::atomic<bool>>(false);
        std::shared_ptr<std::string> result_ = std::make_shared<std::string>();
        std::thread worker_;
    };
};
