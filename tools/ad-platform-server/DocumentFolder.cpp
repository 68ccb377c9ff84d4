/*
 * Answers a request path with the bytes of a file under one folder. Serve puts the path through
 * IsSafePath before joining it to root_, so that check must stay ahead of every file access. An
 * empty root_ turns the host off.
 */
#include "DocumentFolder.h"

#include <fstream>
#include <sstream>

namespace adplatform {
namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

}  // namespace

DocumentFolder::DocumentFolder(std::filesystem::path root) : root_(std::move(root)) {}

bool DocumentFolder::IsSafePath(const std::string& path) {
    if (path.size() < 2 || path.front() != '/') return false;
    size_t at = 1;
    // The bound includes path.size() so a trailing slash yields one last, empty segment: for "/a/"
    // at reaches 3 and the path is refused.
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        const std::string segment = path.substr(at, end - at);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (char c : segment)
            if (!IsNameCharacter(c)) return false;
        at = end + 1;
    }
    return true;
}

std::optional<Reply> DocumentFolder::Serve(const std::string& path) const {
    if (root_.empty() || !IsSafePath(path)) return std::nullopt;
    const std::filesystem::path file = root_ / path.substr(1);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return Reply{404, "{\"errno\":404,\"errmsg\":\"no such document\"}"};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that fails to open gives 500; an empty one leaves in good and gives 200 with an empty
    // body.
    if (!in && !in.eof()) return Reply{500, "{\"errno\":500,\"errmsg\":\"the document cannot be read\"}"};
    return Reply{200, text.str()};
}

}  // namespace adplatform
