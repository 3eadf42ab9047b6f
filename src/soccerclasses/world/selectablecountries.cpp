/*
 * Parses the compiled-in country table once into a list that is kept for the rest of the run, and
 * answers questions about it. Each line is split on '|'. A row is kept only if it has at least
 * twelve fields and its map column is Europe or World. Optional key=value fields after those set
 * the flag position and the table order. The query functions filter that list in file order,
 * except GetMapCountries, which sorts by order.
 */
#include "soccerclasses/world/selectablecountries.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

extern const unsigned char vt_countries_txt[];
extern const unsigned long vt_countries_txt_size;

namespace {

// getline gives no field after a trailing '|', so an empty one is added: "a|b|" gives three
// fields. An empty line gives none.
std::vector<std::string> SelectableSplit(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '|')) out.push_back(field);
    if (!line.empty() && line.back() == '|') out.emplace_back();
    return out;
}

std::vector<SelectableCountry> ReadSelectableCountries() {
    std::vector<SelectableCountry> out;
    std::istringstream in(std::string(reinterpret_cast<const char*>(vt_countries_txt), vt_countries_txt_size));
    std::string line;
    // id|name|flag|nationality|federation|currency|wage|board|race|map|group|default[|key=value...]
    while (std::getline(in, line)) {
        // A trailing carriage return is removed so the last field compares exactly.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f = SelectableSplit(line);
        // Rows with too few fields, or for another map, are dropped without a report.
        if (f.size() < 12 || (f[9] != "Europe" && f[9] != "World")) continue;
        SelectableCountry c;
        // The id is read with atoi and cut to 8 bits, so text that is not a number gives 0.
        c.id = static_cast<uint8_t>(std::atoi(f[0].c_str()));
        c.name = f[1];
        c.map = f[9] == "Europe" ? SelectableCountry::kEurope : SelectableCountry::kWorld;
        c.group = static_cast<uint8_t>(std::atoi(f[10].c_str()));
        c.byDefault = f[11] == "yes";
        // Keys other than flag= and order= are ignored. A coordinate that sscanf cannot read stays
        // at 0.
        for (size_t k = 12; k < f.size(); ++k) {
            if (f[k].rfind("flag=", 0) == 0)
                std::sscanf(f[k].c_str() + 5, "%hd,%hd", &c.flagX, &c.flagY);
            else if (f[k].rfind("order=", 0) == 0)
                c.order = static_cast<uint8_t>(std::atoi(f[k].c_str() + 6));
        }
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

const std::vector<SelectableCountry>& GetSelectableCountries() {
    // Parsed once, on the first call.
    static const std::vector<SelectableCountry> table = ReadSelectableCountries();
    return table;
}

std::vector<uint8_t> DefaultCountrySelection() {
    std::vector<uint8_t> ids;
    for (const SelectableCountry& c : GetSelectableCountries())
        if (c.byDefault) ids.push_back(c.id);
    return ids;
}

std::vector<uint8_t> AllSelectableCountries() {
    std::vector<uint8_t> ids;
    for (const SelectableCountry& c : GetSelectableCountries()) ids.push_back(c.id);
    return ids;
}

std::vector<SelectableCountry> GetMapCountries(SelectableCountry::Map map) {
    std::vector<SelectableCountry> out;
    for (const SelectableCountry& c : GetSelectableCountries())
        if (c.map == map) out.push_back(c);
    // A stable sort keeps file order among equal order values, so countries with no order= key (0)
    // come first, in file order.
    std::stable_sort(out.begin(), out.end(),
                     [](const SelectableCountry& a, const SelectableCountry& b) { return a.order < b.order; });
    return out;
}
