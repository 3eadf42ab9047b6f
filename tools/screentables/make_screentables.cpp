// Compiles the screen tables of assets/screens/ into C++ arrays:
//   make_screentables <assets/screens> <output.cpp>
// One record a line, blanks between fields, '#' to the end of a line is a
// comment, numbers in decimal or 0x hex, colours as r,g,b, names in double
// quotes. Any fault stops the build with the file and line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/screentables.h"

namespace fs = std::filesystem;

namespace {

// Every parse or check failure is thrown as a Fault. main catches any std::exception, prints it
// and exits with 1.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One non-empty source line: its file name for messages, its 1-based number and its fields. The
// accessors take a field index and fail with file:line when that field is missing or malformed.
struct Line {
    std::string file;
    int number = 0;
    std::vector<std::string> fields;
    [[noreturn]] void Fail(const std::string& what) const {
        throw Fault(file + ":" + std::to_string(number) + ": " + what);
    }
    long Int(size_t i) const {
        if (i >= fields.size()) Fail("expected at least " + std::to_string(i + 1) + " fields");
        const std::string& s = fields[i];
        char* end = nullptr;
        // Base 0 accepts decimal and 0x hex, and also reads a leading 0 as octal, so "010" gives
        // 8. An empty field or any trailing character, as in "12a", fails.
        const long v = std::strtol(s.c_str(), &end, 0);
        if (s.empty() || *end) Fail("not a number: " + s);
        return v;
    }
    std::string Colour(size_t i) const {
        if (i >= fields.size()) Fail("expected a colour in field " + std::to_string(i + 1));
        int r, g, b;
        char tail;
        // The %c catches trailing text: "1,2,3x" makes four conversions and fails. Only exactly
        // three numbers in 0–255 pass, and "10,20,30" becomes "{10, 20, 30}".
        if (std::sscanf(fields[i].c_str(), "%d,%d,%d%c", &r, &g, &b, &tail) != 3 || r < 0 || g < 0 || b < 0 ||
            r > 255 || g > 255 || b > 255)
            Fail("not a colour r,g,b: " + fields[i]);
        std::string text = "{";  // appended: GCC 12 misreports "{" + a temporary (bug 105329)
        text += std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + "}";
        return text;
    }
    std::string Name(size_t i) const {
        if (i >= fields.size()) Fail("expected a name in field " + std::to_string(i + 1));
        const std::string& s = fields[i];
        // Only the outer quotes are stripped, so "\"Main Menu\"" yields Main Menu.
        if (s.size() < 2 || s.front() != '"' || s.back() != '"') Fail("not a quoted name: " + s);
        return s.substr(1, s.size() - 2);
    }
    // The count must match exactly, so extra fields are an error too.
    void Count(size_t n) const {
        if (fields.size() != n) Fail("expected " + std::to_string(n) + " fields, found " + std::to_string(fields.size()));
    }
};

// The lines of a file, split into fields; a quoted name is one field.
std::vector<Line> ReadLines(const fs::path& path, bool required = true) {
    // When required is false, as for the page files, a file that cannot be opened yields no lines
    // instead of failing.
    std::ifstream in(path);
    if (!in) {
        if (required) throw Fault("cannot read " + path.string());
        return {};
    }
    std::vector<Line> out;
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        Line line{path.filename().string(), n, {}};
        std::string field;
        bool quoted = false;
        for (char c : text) {
            // A quote toggles quoting and stays in the field for Name() to strip. Inside quotes,
            // '#' and blanks are ordinary characters, so "Main Menu" # x gives one field and drops
            // the comment.
            if (c == '"') quoted = !quoted;
            if (!quoted && c == '#') break;
            if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
                if (!field.empty()) line.fields.push_back(field);
                field.clear();
            } else {
                field += c;
            }
        }
        // An odd number of quotes fails on that line instead of carrying over to the next one.
        if (quoted) line.Fail("unterminated name");
        if (!field.empty()) line.fields.push_back(field);
        // Blank and comment-only lines are dropped. Every Line returned therefore has at least one
        // field, which is why callers read fields[0] unchecked.
        if (!line.fields.empty()) out.push_back(std::move(line));
    }
    return out;
}

// Makes a C++ string literal by escaping backslash and double quote, so gfx\a becomes "gfx\\a".
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Per-section maps from index to value. Colour values are kept already formatted as "{r, g, b}"
// text.
struct Names {
    std::map<int, std::string> backgrounds, bitmaps, faces, headers, colours;
    std::map<int, std::string> editTexts;
};

Names ReadNames(const fs::path& dir) {
    Names n;
    // Stays null until the first header line. Each entry then goes into the map that the last
    // header picked.
    std::map<int, std::string>* section = nullptr;
    for (const Line& l : ReadLines(dir / "names.txt")) {
        const std::string& f = l.fields[0];
        // A header is a line whose first field starts with '[', and it must stand alone on its
        // line.
        if (f.front() == '[') {
            l.Count(1);
            if (f == "[backgrounds]") section = &n.backgrounds;
            else if (f == "[bitmaps]") section = &n.bitmaps;
            else if (f == "[faces]") section = &n.faces;
            else if (f == "[headers]") section = &n.headers;
            else if (f == "[edittexts]") section = &n.editTexts;
            else if (f == "[colours]") section = &n.colours;
            else l.Fail("unknown section " + f);
            continue;
        }
        if (!section) l.Fail("an entry before any section");
        l.Count(2);
        const int index = static_cast<int>(l.Int(0));
        // The colours section holds r,g,b fields; every other section holds quoted names.
        const std::string value = section == &n.colours ? l.Colour(1) : l.Name(1);
        // A repeated index within one section fails. The same index in two different sections is
        // allowed.
        if (!section->emplace(index, value).second) l.Fail("index " + std::to_string(index) + " given twice");
    }
    return n;
}

// A control row's flags: names joined by '|' (text|push), never a number,
// so that a wrong flag shows in the page file.
uint32_t ControlFlags(const Line& l, size_t i) {
    // Each '|'-separated name is looked up in kControlFlagNames and its bit is ORed in. Two names
    // with bits 0x1 and 0x4 give 0x5. An unknown name, a repeated name or a result of zero fails.
    if (i >= l.fields.size()) l.Fail("expected the flags in field " + std::to_string(i + 1));
    uint32_t flags = 0;
    std::istringstream in(l.fields[i]);
    std::string name;
    while (std::getline(in, name, '|')) {
        uint32_t bit = 0;
        for (const screentables::ControlFlagName& n : screentables::kControlFlagNames)
            if (name == n.name) bit = n.bit;
        if (!bit) l.Fail("no such control flag: '" + name + "'");
        if (flags & bit) l.Fail("control flag given twice: " + name);
        flags |= bit;
    }
    if (!flags) l.Fail("no control flags");
    return flags;
}

// Each key must lie in [0, size). The sizes match the array lengths that NameArray writes later,
// so no entry is left out of the output.
void CheckRange(const Line& l, const std::map<int, std::string>& m, int size, const char* what) {
    for (const auto& [k, v] : m)
        if (k < 0 || k >= size) l.Fail(std::string(what) + " index out of range: " + std::to_string(k));
}

// Writes a dense array of size entries and fills gaps with "". The type argument is the length
// constant named in the generated code.
std::string NameArray(const char* type, const char* name, const std::map<int, std::string>& m, int size) {
    std::ostringstream o;
    o << "const char* const " << name << "[" << type << "] = {\n";
    for (int i = 0; i < size; ++i) {
        auto it = m.find(i);
        o << "    " << (it == m.end() ? "\"\"" : Quote(it->second)) << ",\n";
    }
    o << "};\n";
    return o.str();
}

int Run(const fs::path& dir, const fs::path& output) {
    const Names names = ReadNames(dir);
    Line whole{"names.txt", 0, {}};
    CheckRange(whole, names.backgrounds, 100, "background");
    CheckRange(whole, names.bitmaps, 1000, "bitmap");
    CheckRange(whole, names.faces, 10, "face");
    CheckRange(whole, names.headers, 10, "header bitmap");
    CheckRange(whole, names.colours, 12, "colour");
    // The background table must hold exactly 75 names. Screen rows with no background use the
    // value 75.
    if (names.backgrounds.size() != 75) whole.Fail("the background table holds 75 names");

    std::ostringstream o;
    o << "// Generated by make_screentables from assets/screens; edit those files.\n"
      << "#include \"shell/screentables.h\"\n\nnamespace screentables {\n\n";

    // The pages' control rows, in page order.
    std::vector<int> counts(120, 0);
    // Control rows are collected first because each screen row needs its page's control count.
    // Pages are visited in order, so each page's controls sit together in kControls.
    std::ostringstream controls;
    int controlCount = 0;
    for (int page = 0; page < 120; ++page) {
        char name[16];
        // The page files are named 000.txt to 119.txt; a missing one adds no controls.
        std::snprintf(name, sizeof name, "%03d.txt", page);
        for (const Line& l : ReadLines(dir / "pages" / name, false)) {
            l.Count(5);
            controls << "    {" << l.Int(0) << ", " << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << ", 0x"
                     << std::hex << ControlFlags(l, 4) << std::dec << "u},\n";
            ++counts[static_cast<size_t>(page)];
            ++controlCount;
        }
    }

    // Screen rows.
    std::vector<bool> seen(120, false);
    o << "const ScreenRow kScreens[kPageCount] = {\n";
    std::vector<std::string> rows(120);
    // Each page 0–119 must appear exactly once. Rows are buffered by page, so the file's own order
    // does not matter.
    for (const Line& l : ReadLines(dir / "screens.txt")) {
        l.Count(5);
        const long page = l.Int(0);
        if (page < 0 || page >= 120) l.Fail("page out of range");
        if (seen[static_cast<size_t>(page)]) l.Fail("page given twice");
        seen[static_cast<size_t>(page)] = true;
        int background = 75;
        if (l.fields[3] != "none") {
            const std::string want = "gfx\\backgrounds\\" + l.Name(3);
            background = -1;
            for (const auto& [k, v] : names.backgrounds)
                if (v == want) {
                    background = k;
                    break;
                }
            if (background < 0) l.Fail("no such background: " + l.fields[3]);
        }
        const std::string& layout = l.fields[4];
        if (layout != "normal" && layout != "full") l.Fail("layout is normal or full");
        // The row holds the page's control count, fields 1 and 2, the background index, and 1 for
        // full layout or 0 for normal.
        rows[static_cast<size_t>(page)] = "    {" + std::to_string(counts[static_cast<size_t>(page)]) + ", " +
                                          std::to_string(l.Int(1)) + ", " + std::to_string(l.Int(2)) + ", " +
                                          std::to_string(background) + ", " + (layout == "full" ? "1" : "0") + "},\n";
    }
    for (int page = 0; page < 120; ++page) {
        if (!seen[static_cast<size_t>(page)]) throw Fault("screens.txt: page " + std::to_string(page) + " missing");
        o << rows[static_cast<size_t>(page)];
    }
    o << "};\n\n";
    // With no controls, a zero row keeps the array non-empty, since C++ forbids empty arrays.
    // kControlCount still reports 0.
    o << "const ControlRow kControls[] = {\n" << controls.str() << (controlCount ? "" : "    {0, 0, 0, 0, 0u},\n")
      << "};\nconst int kControlCount = " << controlCount << ";\n\n";

    // List boxes and their columns.
    o << "const ListDefinition kLists[] = {\n";
    // lists counts every list record; columns counts the columns of the current list only.
    int lists = 0, columns = 0;
    std::ostringstream list;
    // Closes the open list's column initializer and appends it to the output; before the first
    // list it does nothing. Buffering lets each column line attach to the list line above it.
    auto closeList = [&] {
        if (!lists) return;
        list << "}},\n";
        o << list.str();
        list.str("");
    };
    for (const Line& l : ReadLines(dir / "lists.txt")) {
        if (l.fields[0] == "list") {
            // The keyword plus 19 values. Fields 9, 10 and 14 are colours, and field 19 is written
            // unsigned.
            l.Count(20);
            closeList();
            ++lists;
            columns = 0;
            list << "    {" << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << ", " << l.Int(4) << ", " << l.Int(5)
                 << ", " << l.Int(6) << ", " << l.Int(7) << ", " << l.Int(8) << ", " << l.Colour(9) << ", "
                 << l.Colour(10) << ", " << l.Int(11) << ", " << l.Int(12) << ", " << l.Int(13) << ", "
                 << l.Colour(14) << ", " << l.Int(15) << ", " << l.Int(16) << ", " << l.Int(17) << ", "
                 << l.Int(18) << ", " << l.Int(19) << "u, {";
        } else if (l.fields[0] == "column") {
            l.Count(6);
            if (!lists) l.Fail("a column before any list");
            // A list holds at most 13 columns.
            if (++columns > 13) l.Fail("more than 13 columns");
            // "-" means no bitmap and is written as -1.
            const int bitmap = l.fields[2] == "-" ? -1 : static_cast<int>(l.Int(2));
            list << "{0x" << std::hex << l.Int(1) << std::dec << "u, " << bitmap << ", " << l.Int(3) << ", "
                 << l.Int(4) << ", " << l.Int(5) << "}, ";
        } else {
            l.Fail("expected list or column");
        }
    }
    // Flushes the last list, which no later list line has closed.
    closeList();
    // A placeholder {} row keeps the array non-empty; kListCount stays 0.
    if (!lists) o << "    {},\n";
    o << "};\nconst int kListCount = " << lists << ";\n\n";

    // Edits.
    o << "const EditDefinition kEdits[] = {\n";
    int edits = 0;
    for (const Line& l : ReadLines(dir / "edits.txt")) {
        l.Count(12);
        o << "    {" << l.Int(0) << ", " << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << ", " << l.Int(4)
          << ", 0x" << std::hex << l.Int(5) << std::dec << "u, " << l.Int(6) << ", " << l.Int(7) << ", " << l.Int(8)
          << ", " << l.Colour(9) << ", " << l.Colour(10) << ", " << l.Int(11) << "},\n";
        ++edits;
    }
    if (!edits) o << "    {},\n";
    o << "};\nconst int kEditCount = " << edits << ";\n\n";

    // Texts, placed at their numbers.
    std::map<long, std::string> texts;
    // Text definitions are keyed by number and then laid out in a 500-slot table, so file order
    // does not matter.
    for (const Line& l : ReadLines(dir / "texts.txt")) {
        l.Count(9);
        const long n = l.Int(0);
        // Only numbers 0–499, the slots of kTexts, are accepted.
        if (n < 0 || n >= 500) l.Fail("a text definition's number is below 500");
        const std::string rec = "    {" + std::to_string(n) + ", " + std::to_string(l.Int(1)) + ", " +
                                std::to_string(l.Int(2)) + ", " + l.Colour(3) + ", " + std::to_string(l.Int(4)) +
                                ", " + std::to_string(l.Int(5)) + ", " + std::to_string(l.Int(6)) + ", " +
                                std::to_string(l.Int(7)) + "u, " + l.Colour(8) + "},\n";
        // A repeated number fails.
        if (!texts.emplace(n, rec).second) l.Fail("text definition given twice");
    }
    o << "const TextDefinition kTexts[kTextDefinitions] = {\n";
    // Slot i holds text number i. Unused slots get number -1 and zero fields.
    for (long i = 0; i < 500; ++i) {
        auto it = texts.find(i);
        o << (it == texts.end() ? "    {-1, 0, 0, {0, 0, 0}, 0, 0, 0, 0u, {0, 0, 0}},\n" : it->second);
    }
    o << "};\n\n";

    // Buttons.
    std::ostringstream normal, push, check, anim;
    int nNormal = 0, nPush = 0, nCheck = 0, nAnim = 0;
    // Each kind goes to its own stream, so every table stays contiguous whatever the line order in
    // buttons.txt.
    for (const Line& l : ReadLines(dir / "buttons.txt")) {
        const std::string& kind = l.fields[0];
        if (kind == "normal") {
            l.Count(4);
            normal << "    {" << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << "},\n";
            ++nNormal;
        } else if (kind == "push" || kind == "check") {
            l.Count(6);
            (kind == "push" ? push : check) << "    {" << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << ", "
                                             << l.Int(4) << ", " << l.Int(5) << "},\n";
            // Push and check rows share one row shape and differ only in which table they land in.
            ++(kind == "push" ? nPush : nCheck);
        } else if (kind == "anim") {
            l.Count(7);
            anim << "    {" << l.Int(1) << ", " << l.Int(2) << ", " << l.Int(3) << ", " << l.Int(4) << ", "
                 << l.Int(5) << ", " << l.Int(6) << "},\n";
            ++nAnim;
        } else {
            l.Fail("expected normal, push, check or anim");
        }
    }
    // For example, name kPushButton gives the array kPushButtons and the count kPushButtonCount. A
    // kind with no rows gets a single {} placeholder.
    auto table = [&](const char* type, const char* name, const std::ostringstream& body, int count) {
        o << "const " << type << " " << name << "s[] = {\n" << body.str() << (count ? "" : "    {},\n") << "};\n"
          << "const int " << name << "Count = " << count << ";\n\n";
    };
    table("NormalButtonDefinition", "kNormalButton", normal, nNormal);
    table("PushButtonDefinition", "kPushButton", push, nPush);
    table("PushButtonDefinition", "kCheckButton", check, nCheck);
    table("AnimButtonDefinition", "kAnimButton", anim, nAnim);

    o << NameArray("kBackgroundSlots", "kBackgroundNames", names.backgrounds, 100);
    o << NameArray("kBitmapSlots", "kBitmapNames", names.bitmaps, 1000);
    o << NameArray("kFaceSlots", "kFaceNames", names.faces, 10);
    o << NameArray("kHeaderSlots", "kHeaderNames", names.headers, 10);
    o << "const EditText kEditTexts[] = {\n";
    for (const auto& [k, v] : names.editTexts) o << "    {" << k << ", " << Quote(v) << "},\n";
    if (names.editTexts.empty()) o << "    {-1, \"\"},\n";
    o << "};\nconst int kEditTextCount = " << names.editTexts.size() << ";\n\n";
    o << "const uint32_t kColourTable[kColours] = {\n";
    for (int i = 0; i < 12; ++i) {
        auto it = names.colours.find(i);
        int r = 0, g = 0, b = 0;
        // Colours are parsed back from their stored "{r, g, b}" text; slots with no entry stay 0,
        // 0, 0.
        if (it != names.colours.end()) std::sscanf(it->second.c_str(), "{%d, %d, %d}", &r, &g, &b);
        // Packed with red in the low byte, so r=255, g=128, b=0 gives 0x80ff.
        o << "    0x" << std::hex << ((b << 16) | (g << 8) | r) << std::dec << "u,\n";
    }
    o << "};\n\n}  // namespace screentables\n";

    // The output is written to a .tmp file and renamed only after success. A failed write throws
    // first and leaves any earlier output file in place.
    const fs::path tmp = output.string() + ".tmp";
    {
        // This inner block closes the stream before the rename.
        std::ofstream out(tmp);
        out << o.str();
        if (!out) throw Fault("cannot write " + tmp.string());
    }
    fs::rename(tmp, output);
    return 0;
}

}  // namespace

// Exits with 2 on wrong usage, 1 on any exception and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_screentables <assets/screens> <output.cpp>\n");
        return 2;
    }
    try {
        return Run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_screentables: %s\n", e.what());
        return 1;
    }
}
