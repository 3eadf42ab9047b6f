/*
 * Reads, writes and edits the record text field. Load reads the length first and checks it against
 * the bytes left in the game file, so a bad length never causes an allocation or a read.
 */
#include "soccerclasses/world/extstring.h"

#include <vector>

#include "platform/msgformat.h"
#include "soccerclasses/world/gamefile.h"

void CExtString::Save(FILE* file) const { SaveTextField(file, *this); }

void CExtString::Load(FILE* file) {
    int32_t length = LoadInt32(file);
    // Cleared first, so any rejected length leaves the text empty.
    clear();
    if (!GameFileTextLengthFits(length)) return;
    // A length longer than the rest of the file is rejected before resize reserves memory for it.
    if (static_cast<uint64_t>(length) > GameFileBytesLeft()) {
        MarkGameFileDamaged("text field past the end");
        return;
    }
    resize(static_cast<size_t>(length));
    if (length > 0) ReadGameFile(data(), static_cast<size_t>(length), file);
    CheckGameFileTextLetters(*this);
}

void CExtString::LoadFixed(FILE* file, int n) {
    clear();
    if (n <= 0) return;
    std::vector<char> bytes(static_cast<size_t>(n));
    // All n bytes are read, even past a NUL, so the file position always moves on by n. "AB\0xx"
    // with n of 5 gives "AB".
    ReadGameFile(bytes.data(), bytes.size(), file);
    size_t end = 0;
    while (end < bytes.size() && bytes[end] != '\0') ++end;
    assign(bytes.data(), end);
}

void CExtString::AppendNumbered(int number, const std::string& name) {
    std::string item = platform::StrPrintf("(%d) %s", number, name.c_str());
    if (empty()) {
        assign(item);
        return;
    }
    // The first occurrence of name anywhere in the text.
    size_t p = find(name);
    if (p == npos || p == 0 || p < 2) {
        append(", ");
        append(item);
        return;
    }
    // Drops the ") " before the name: for "(23) A", 67 and "A", p is 5, and "(23" + ", 67) " + "A"
    // gives "(23, 67) A".
    std::string merged = substr(0, p - 2);
    merged += platform::StrPrintf(", %d) ", number);
    merged += substr(p);
    assign(merged);
}
