/*
 * Turns the grade ladder into a flat byte buffer and back. Serialize appends each field through
 * Writer; Deserialize pulls the same fields in the same order through Reader, checking every count
 * before using it. The first problem stops the reading, fills the error text and yields no ladder,
 * so a partly read one is never returned. A change to the field order must be made on both sides,
 * with a new kVersion so that older data is refused.
 */
#include "data/state/DesignGradeData.h"

#include <cstring>

namespace {

constexpr char kMagic[4] = {'M', 'G', 'R', 'D'};
constexpr uint16_t kVersion = 1;

bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// The counterpart of Fail for functions that return an optional: nullopt_t converts to the empty
// result, so an error takes one return statement.
std::nullopt_t NoLadder(std::string& error, std::string text) {
    error = std::move(text);
    return std::nullopt;
}

class Writer {
public:
    void U16(uint16_t v) { Raw(&v, 2); }
    void U32(uint32_t v) { Raw(&v, 4); }
    void I32(int32_t v) { Raw(&v, 4); }
    void F32(float v) { Raw(&v, 4); }
    void Raw(const void* data, size_t size) {
        // The layout is little-endian; so are the machines the game ships on.
        const auto* p = static_cast<const unsigned char*>(data);
        out.insert(out.end(), p, p + size);
    }
    std::vector<unsigned char> out;
};

// Holds a reference to the bytes, which must outlive the reader. A read that fails moves nothing
// and leaves its target unchanged.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    bool Raw(void* data, size_t size) {
        // at_ never passes the size, so the subtraction can't wrap, whereas at_ + size could
        // overflow for a huge size.
        if (size > bytes_.size() - at_) return false;
        std::memcpy(data, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    bool U16(uint16_t& v) { return Raw(&v, 2); }
    bool U32(uint32_t& v) { return Raw(&v, 4); }
    bool I32(int32_t& v) { return Raw(&v, 4); }
    bool F32(float& v) { return Raw(&v, 4); }
    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    const std::vector<unsigned char>& bytes_;
    size_t at_ = 0;
};

void WriteInts(Writer& w, const std::vector<int>& values) {
    w.U32(static_cast<uint32_t>(values.size()));
    for (int v : values) w.I32(v);
}

bool ReadInts(Reader& r, std::vector<int>& values, std::string& error, const char* what) {
    uint32_t count = 0;
    if (!r.U32(count)) return Fail(error, std::string("the data ends inside the length of ") + what);
    // The bound comes before the resize, so a damaged length can't cause a huge allocation.
    if (count > DesignGradeData::kMaxRewards)
        return Fail(error, std::string(what) + " holds " + std::to_string(count) + " entries (at most " +
                       std::to_string(DesignGradeData::kMaxRewards) + ")");
    values.resize(count);
    for (auto& v : values) {
        int32_t x = 0;
        if (!r.I32(x)) return Fail(error, std::string("the data ends inside ") + what);
        v = x;
    }
    return true;
}

bool ReadRecord(Reader& r, DesignGradeData& g, std::string& error) {
    int32_t type = 0;
    if (!r.I32(g.gradeIndex) || !r.I32(g.gradeLevel) || !r.I32(type) || !r.I32(g.showStarCount))
        return Fail(error, "the data ends inside a grade");
    // The tier is checked as a plain integer before the cast, so gradeType never holds a value
    // outside the enum's range.
    if (type < 0 || type >= GradeTypes::kCount)
        return Fail(error, "grade " + std::to_string(g.gradeIndex) + " has the unknown tier " + std::to_string(type));
    g.gradeType = static_cast<GradeType>(type);
    if (!ReadInts(r, g.rewardType, error, "rewardType") || !ReadInts(r, g.rewardCount, error, "rewardCount"))
        return false;
    if (!r.F32(g.gradeAddCoinMul)) return Fail(error, "the data ends inside a grade's coin bonus");
    return true;
}

}  // namespace

// An empty ladder takes 10 bytes: 4 for the magic, 2 for the version, 4 for the count. A grade
// with one reward adds 36: 16 for four integers, 8 for each list and 4 for the float. The bounds
// are not checked here, so the caller must keep to kMaxRecords and kMaxRewards or the result can't
// be read back.
std::vector<unsigned char> DesignGradeData::Serialize(const Ladder& ladder) {
    Writer w;
    w.Raw(kMagic, sizeof kMagic);
    w.U16(kVersion);
    w.U32(static_cast<uint32_t>(ladder.size()));
    for (const auto& [index, g] : ladder) {
        // The map key itself is not written; reading rebuilds it from gradeIndex, so the two must
        // agree.
        w.I32(g.gradeIndex);
        w.I32(g.gradeLevel);
        w.I32(static_cast<int32_t>(g.gradeType));
        w.I32(g.showStarCount);
        WriteInts(w, g.rewardType);
        WriteInts(w, g.rewardCount);
        w.F32(g.gradeAddCoinMul);
    }
    // A member is not moved implicitly on return; without the move the whole buffer would be
    // copied.
    return std::move(w.out);
}

std::optional<DesignGradeData::Ladder> DesignGradeData::Deserialize(const std::vector<unsigned char>& bytes,
                                                                    std::string& error) {
    Reader r(bytes);
    char magic[4] = {};
    uint16_t version = 0;
    uint32_t count = 0;
    if (!r.Raw(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0)
        return NoLadder(error, "not a grade ladder (wrong header)");
    // Data that ends inside the version is reported as version 0, because the failed read leaves
    // the initial value.
    if (!r.U16(version) || version != kVersion)
        return NoLadder(error, "grade ladder version " + std::to_string(version) + " is not supported");
    if (!r.U32(count)) return NoLadder(error, "the data ends inside the grade count");
    if (count > kMaxRecords)
        return NoLadder(error, "the ladder claims " + std::to_string(count) + " grades (at most " +
                       std::to_string(kMaxRecords) + ")");
    Ladder ladder;
    for (uint32_t i = 0; i < count; ++i) {
        DesignGradeData g;
        if (!ReadRecord(r, g, error)) return std::nullopt;
        if (!ladder.emplace(g.gradeIndex, g).second)
            return NoLadder(error, "grade " + std::to_string(g.gradeIndex) + " appears twice");
    }
    if (!r.AtEnd()) return NoLadder(error, "bytes follow the last grade");
    return ladder;
}
