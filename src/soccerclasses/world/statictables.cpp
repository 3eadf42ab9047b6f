/*
 * Parses the compiled-in surname text once into per-country tables, keyed by the number in each
 * [n] header. Each line that cannot be read is recorded with its line number. The three functions
 * below all read that one parsed result.
 */
#include "soccerclasses/world/statictables.h"

#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/cp1252.h"

extern const unsigned char vt_surnames_txt[];
extern const unsigned long vt_surnames_txt_size;

namespace {

struct Surnames {
    std::map<int, std::vector<std::string>> tables;
    std::vector<std::string> errors;
};

const Surnames& Parsed() {
    static const Surnames parsed = [] {
        Surnames s;
        std::string_view text(reinterpret_cast<const char*>(vt_surnames_txt), vt_surnames_txt_size);
        std::vector<std::string>* table = nullptr;
        int lineNo = 0;
        // Lines are split on '\n' by hand, so the last line does not need a newline.
        while (!text.empty()) {
            size_t nl = text.find('\n');
            std::string_view line = text.substr(0, nl);
            text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
            ++lineNo;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty() || line[0] == '#') continue;
            if (line.front() == '[' && line.back() == ']') {
                // A repeated header number reopens the same table, and later names are added to
                // it. A header that is not a number selects table 0. Pointers into a std::map stay
                // valid as other tables are added.
                table = &s.tables[std::atoi(std::string(line.substr(1, line.size() - 2)).c_str())];
                continue;
            }
            if (!table) {
                s.errors.push_back("line " + std::to_string(lineNo) + ": a name before the first table");
                continue;
            }
            // A line of two quotes stands for an empty entry, which a blank line cannot give
            // because blank lines are skipped.
            if (line == "\"\"") {
                table->emplace_back();
                continue;
            }
            // A name with no Windows-1252 form is reported and left out, so the names after it
            // move up one place.
            auto name = platform::Utf8ToCp1252(line);
            if (!name) {
                s.errors.push_back("line " + std::to_string(lineNo) + ": no Windows-1252 form");
                continue;
            }
            table->push_back(*name);
        }
        return s;
    }();
    return parsed;
}

}  // namespace

const std::vector<std::string>& GetSurnameTable(int countryId) {
    // An unknown country gets a shared empty table, and nothing is added to the map.
    static const std::vector<std::string> none;
    auto it = Parsed().tables.find(countryId);
    return it == Parsed().tables.end() ? none : it->second;
}

std::vector<int> SurnameTableCountries() {
    std::vector<int> ids;
    for (const auto& [id, table] : Parsed().tables) ids.push_back(id);
    return ids;
}

const std::vector<std::string>& SurnameTableErrors() { return Parsed().errors; }
