// Turns a design-data table source (tab-separated, with a header of column
// names) into the game's table text asset.
//
//   moto_tablegen <source.tsv> <output.txt>
//
// Source: UTF-8, LF line endings. Lines starting with '#' and empty lines are
// ignored; the first other line is the header ("key" first). Inside a field
// \n is a line feed, \t a tab and \\ a backslash.
// Output: records joined by "%-%" + line feed, fields by "%^%", no trailing
// separator. Any problem stops the build with "file:line: message".
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Thrown for every problem the tool detects and caught in main, which prints the message and exits
// with 1. It carries the full text, position included.
struct Failure {
    std::string message;
};

// Gives at least one field, even for an empty line, so callers may read element 0 without a check.
// Neighbouring tabs produce empty fields.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Runs on one field after the split at real tabs, so a \t written in the source becomes a tab
// inside the field and cannot start a new one. The where text is used only in error messages.
std::string Unescape(const std::string& field, const std::string& where) {
    std::string out;
    out.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash needs a partner. Checking first keeps the read of the next character inside
        // the field.
        if (i + 1 >= field.size()) throw Failure{where + ": a field ends with a lone backslash (write \\\\)"};
        const char next = field[++i];
        if (next == 'n')
            out += '\n';
        else if (next == 't')
            out += '\t';
        else if (next == '\\')
            out += '\\';
        else
            throw Failure{where + ": unknown escape \\" + std::string(1, next) + " (use \\n, \\t or \\\\)"};
    }
    return out;
}

// Goes through the source once, line by line. The first line that is not skipped becomes the
// header, and each later one is checked against it and appended to output. The header itself is
// never written; its names serve the field count and the error messages.
std::string Convert(const std::string& sourcePath) {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) throw Failure{sourcePath + ": cannot open"};
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Drops a UTF-8 byte order mark. Left in place, it would be glued to the first column name and
    // the "key" test below would fail.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);

    std::vector<std::string> header;
    std::set<std::string> keys;
    std::string output;
    size_t records = 0;
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Counted before comments and empty lines are skipped, so messages give the position an
        // editor shows.
        ++lineNumber;
        const std::string where = sourcePath + ":" + std::to_string(lineNumber);
        if (line.find('\r') != std::string::npos) throw Failure{where + ": carriage return (use LF line endings)"};
        // This looks at the raw line, so a record whose key begins with '#' is taken for a
        // comment.
        if (line.empty() || line[0] == '#') continue;

        std::vector<std::string> fields = SplitTabs(line);
        // An empty header means none has been read yet. SplitTabs never returns an empty list, so
        // this branch runs for one line only.
        if (header.empty()) {
            if (fields[0] != "key") throw Failure{where + ": the header must start with the column \"key\""};
            std::set<std::string> seen;
            for (const std::string& name : fields) {
                if (name.empty()) throw Failure{where + ": empty column name in the header"};
                if (!seen.insert(name).second) throw Failure{where + ": column \"" + name + "\" appears twice"};
            }
            header = std::move(fields);
            continue;
        }
        if (fields.size() != header.size())
            throw Failure{where + ": " + std::to_string(fields.size()) + " fields, the header has " +
                          std::to_string(header.size())};
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string fieldWhere = where + " (column \"" + header[i] + "\")";
            fields[i] = Unescape(fields[i], fieldWhere);
            // The game's text has no escape for its separators, so a field holding one would be
            // split in the wrong place by a reader.
            if (fields[i].find("%-%") != std::string::npos || fields[i].find("%^%") != std::string::npos)
                throw Failure{fieldWhere + ": a field must not contain \"%-%\" or \"%^%\""};
        }
        if (fields[0].empty()) throw Failure{where + ": empty key"};
        // Compared after unescaping, so keys count as duplicates by their final text and not by
        // their spelling in the source.
        if (!keys.insert(fields[0]).second) throw Failure{where + ": duplicate key \"" + fields[0] + "\""};

        // The separator goes in front of every record but the first, which leaves none at the end.
        // Records a, 1 and b, 2 become "a%^%1%-%", a line feed, then "b%^%2".
        if (records++ > 0) output += "%-%\n";
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i > 0) output += "%^%";
            output += fields[i];
        }
    }
    if (header.empty()) throw Failure{sourcePath + ": no header line"};
    if (records == 0) throw Failure{sourcePath + ": no records (a table holds at least one)"};
    return output;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: moto_tablegen <source.tsv> <output.txt>\n";
        return 2;
    }
    try {
        // Conversion finishes before any file is opened for writing, so a bad source leaves the
        // earlier output untouched.
        const std::string output = Convert(argv[1]);
        // The text goes to a neighbouring temporary file first, and the real name changes only
        // through the rename, so a write error seen here does not leave a half-written table
        // there. The inner block closes the stream, flushing it, before the rename.
        const std::string temp = std::string(argv[2]) + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            if (!out) throw Failure{std::string(argv[2]) + ": cannot write"};
            out << output;
            if (!out) throw Failure{std::string(argv[2]) + ": cannot write"};
        }
        if (std::rename(temp.c_str(), argv[2]) != 0) throw Failure{std::string(argv[2]) + ": cannot write"};
    } catch (const Failure& failure) {
        std::cerr << failure.message << "\n";
        return 1;
    }
    return 0;
}
