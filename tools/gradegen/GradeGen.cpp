// The grade ladder's data tool: reads the readable design sheet (rows 0 and
// 1 are headers; columns gradeIndex, gradeLevel, gradeType, showStarCount,
// rewardType, rewardCount, gradeAddCoinMul), writes the ladder's bytes and
// scrambles them with the design-data key.
//   moto_gradegen <GradeData.tsv> <DesignGradeData.bytes>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "ExcelTool.h"
#include "data/state/DesignGradeData.h"
#include "data/state/EncryptTool.h"

namespace {

// Prints the problem and returns false, so a check can report and leave in one statement. Error
// does the same for main, with exit code 1.
bool Fail(const std::string& where, const std::string& what) {
    std::cerr << where << ": " << what << "\n";
    return false;
}

int Error(const std::string& where, const std::string& what) {
    Fail(where, what);
    return 1;
}

// A blank cell means the grade 青铜; other text goes to GradeTypes::Parse, and an empty result is
// reported by ReadRow.
std::optional<GradeType> EnumerateGrade(std::string_view cell) {
    if (cell.empty()) return GradeType::青铜;
    return GradeTypes::Parse(cell);
}

// Parses and checks a whole row before writing to g, so a refused row leaves g as it was. Columns
// past the seventh are ignored.
bool ReadRow(const ExcelTool::Row& row, const std::string& where, DesignGradeData& g) {
    if (row.size() < 7) return Fail(where, "needs 7 columns, has " + std::to_string(row.size()));
    const auto index = ExcelTool::Integer(row[0]);
    const auto level = ExcelTool::Integer(row[1]);
    const auto type = EnumerateGrade(row[2]);
    const auto stars = ExcelTool::Integer(row[3]);
    const auto rewardTypes = ExcelTool::IntArray(row[4]);
    const auto rewardCounts = ExcelTool::IntArray(row[5]);
    // Blank cells pass here as 0. A blank showStarCount is then caught by the 1 to 5 range, and a
    // blank gradeIndex by the numbering check in main.
    if (!index || !level || !stars) return Fail(where, "gradeIndex, gradeLevel and showStarCount must be integers");
    if (!type) return Fail(where, "unknown gradeType \"" + row[2] + "\"");
    if (!rewardTypes || !rewardCounts) return Fail(where, "rewardType and rewardCount must be ';'-separated integers");
    // The two lists are parallel: entry i of rewardCount belongs to entry i of rewardType. Two
    // blank cells give two empty lists, a grade without rewards.
    if (rewardTypes->size() != rewardCounts->size()) return Fail(where, "rewardType and rewardCount differ in length");
    if (*stars < 1 || *stars > 5) return Fail(where, "showStarCount must be 1 to 5 (the badge has five slots)");
    for (int t : *rewardTypes)
        if (t < 0 || t > 2) return Fail(where, "rewardType " + std::to_string(t) + " is not 0, 1 or 2");
    g.gradeIndex = *index;
    g.gradeLevel = *level;
    g.gradeType = *type;
    g.showStarCount = *stars;
    g.rewardType = *rewardTypes;
    g.rewardCount = *rewardCounts;
    // Needs no check because Float cannot fail; text that is not a number becomes its leading
    // digits or 0.
    g.gradeAddCoinMul = ExcelTool::Float(row[6]);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: moto_gradegen <GradeData.tsv> <DesignGradeData.bytes>\n";
        return 2;
    }
    std::string error;
    const auto rows = ExcelTool::GetExcelTable(argv[1], error);
    if (!rows) return Error(argv[1], error);
    DesignGradeData::Ladder ladder;
    for (size_t r = 2; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        if (row.size() == 1 && row[0].empty()) continue;  // blank line
        const std::string where = std::string(argv[1]) + ":" + std::to_string(r + 1);
        DesignGradeData g;
        if (!ReadRow(row, where, g)) return 1;
        // emplace keeps the first entry for an index and reports a second one through its bool, so
        // a repeated grade stops the run instead of being dropped silently.
        if (!ladder.emplace(g.gradeIndex, g).second) return Error(where, "duplicate gradeIndex");
    }
    // Relies on the ladder being walked in ascending index order. Indexes 1, 2, 4 fail at the
    // third step, where 3 is expected. An empty ladder passes this loop, hence the separate check
    // after it.
    int expected = 1;
    for (const auto& [index, g] : ladder)
        if (index != expected++) return Error(argv[1], "grade indexes must run from 1 without gaps");
    if (ladder.empty()) return Error(argv[1], "the ladder has no grades");
    if (ladder.size() > DesignGradeData::kMaxRecords) return Error(argv[1], "too many grades");

    std::vector<unsigned char> bytes = DesignGradeData::Serialize(ladder);
    // Must follow Serialize and come before the write, since it works on the finished bytes in
    // place.
    EncryptTool::UnCodeFile(bytes);
    const std::filesystem::path out(argv[2]);
    std::filesystem::create_directories(out.parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also covers a failed open, because writing to a stream that is already in a failed state
    // does nothing.
    if (!file) return Error(argv[2], "EncryptFile error: cannot write the file");
    std::cout << "grade ladder: " << ladder.size() << " grades -> " << argv[2] << "\n";
    return 0;
}
