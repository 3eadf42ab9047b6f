/*
 * Expands message templates: %1 to %99 insert the numbered MsgArg, optionally with a printf spec
 * between '!' marks, and escapes such as %n and %t give fixed characters. MsgArg::Render converts
 * an argument's stored kind (text, integer or real) to what the conversion asks for. It passes
 * StrPrintf only specs that SafeSpec has reduced to flags, width and precision. FormatMessageText
 * applies CountNouns when the result may hold a "(s)" marker, and FormatMessageId first loads the
 * template from the string table.
 */
#include "platform/msgformat.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "platform/stringtable.h"
#include "platform/trace.h"

namespace platform {
namespace {

// Only the flags, width, precision and length of a conversion: anything else
// in the spec ("%n", stray '%') would make snprintf unsafe.
bool SafeSpec(std::string_view spec, char& conversion, std::string& cleaned) {
    // The last character is the conversion. Length letters are dropped because Render adds its own
    // "ll" for integers, so "-8ld" gives flags "-8" and conversion 'd'.
    if (spec.empty()) return false;
    conversion = spec.back();
    cleaned.clear();
    for (char c : spec.substr(0, spec.size() - 1)) {
        if (std::string_view("-+ #0123456789.").find(c) != std::string_view::npos) cleaned += c;
        else if (c != 'l' && c != 'h' && c != 'I' && c != '6' && c != '4') return false;
    }
    // Any other conversion is refused, and Render then falls back to a plain %s.
    return std::string_view("sSdiuxXcfeEgGoc").find(conversion) != std::string_view::npos;
}

}  // namespace

std::string MsgArg::Render(std::string_view spec) const {
    // The plain inserts (almost all of them) need no printf.
    if (spec.size() == 1 && kind_ != kReal) {
        const char c = spec[0];
        if (c == 's' || c == 'S') return kind_ == kText ? text_ : std::to_string(int_);
        if ((c == 'd' || c == 'i') && kind_ == kInt) return std::to_string(int_);
    }
    char conv;
    std::string flags;
    if (!SafeSpec(spec, conv, flags)) {
        conv = 's';
        flags.clear();
    }
    std::string fmt = "%" + flags;
    switch (conv) {
        case 's':
        case 'S': {
            // A real shown as text uses %g, so 2.5 prints as "2.5".
            std::string text = kind_ == kText ? text_
                               : kind_ == kInt ? std::to_string(int_)
                                               : StrPrintf("%g", real_);
            return StrPrintf((fmt + "s").c_str(), text.c_str());
        }
        case 'c':
            // Text gives its first character, or a space when it is empty.
            return StrPrintf((fmt + "c").c_str(),
                            kind_ == kText ? (text_.empty() ? ' ' : text_[0])
                                           : static_cast<char>(int_));
        case 'f': case 'e': case 'E': case 'g': case 'G': {
            // Text reaches float conversions through atof, so text that is not a number gives 0.
            double v = kind_ == kReal ? real_ : kind_ == kInt ? static_cast<double>(int_)
                                                              : std::atof(text_.c_str());
            return StrPrintf((fmt + conv).c_str(), v);
        }
        default: {
            long long v = kind_ == kInt ? int_ : kind_ == kReal ? static_cast<long long>(real_)
                                                                : std::atoll(text_.c_str());
            // Integer conversions always print as long long. "%1!04x!" with 255 becomes "%04llx"
            // and prints "00ff".
            return StrPrintf((fmt + "ll" + conv).c_str(), v);
        }
    }
}

std::string FormatMessage(std::string_view format, std::initializer_list<MsgArg> argList) {
    const MsgArg* args = argList.begin();
    const size_t argCount = argList.size();
    std::string out;
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Ordinary characters, and a lone '%' at the very end, are copied as they are.
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        char next = format[i + 1];
        // An unknown escape such as "%q" is kept as both characters.
        if (next < '1' || next > '9') {
            switch (next) {
                case '%': out += '%'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                case 'b': out += ' '; break;
                case 'r': break;
                case '.': out += '.'; break;
                case '!': out += '!'; break;
                case '0': return out;  // ends the message, as it always did
                default: out += c; out += next; break;
            }
            ++i;
            continue;
        }
        size_t j = i + 1;
        int index = 0;
        // At most two digits are read, so "%123" inserts argument 12 followed by a literal '3'.
        while (j < format.size() && j < i + 3 && format[j] >= '0' && format[j] <= '9')
            index = index * 10 + (format[j++] - '0');
        std::string_view spec = "s";
        // Without a closing '!', the spec stays "s" and the '!' is copied as text on the next
        // pass.
        if (j < format.size() && format[j] == '!') {
            size_t close = format.find('!', j + 1);
            if (close != std::string_view::npos) {
                spec = format.substr(j + 1, close - j - 1);
                j = close + 1;
            }
        }
        if (index > static_cast<int>(argCount)) {
            // A text may name more inserts than its message carries (a
            // message holds three): the missing ones read as empty.
            TraceF("message insert %%%d has no argument", index);
        } else {
            out += args[index - 1].Render(spec);
        }
        // Resumes just after the digits and any spec that were consumed.
        i = j - 1;
    }
    return out;
}

std::string CountNouns(std::string text) {
    // "1 match(es)" reads "1 match", "3 match(es)" "3 matches": a noun with
    // "(s)" or "(es)" right after a number takes the number's form.
    for (size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        const size_t close = text.find(')', open);
        if (close == std::string::npos) break;
        const std::string_view ending = std::string_view(text).substr(open + 1, close - open - 1);
        if (ending != "s" && ending != "es") continue;
        size_t word = open;
        while (word > 0 && std::isalpha(static_cast<unsigned char>(text[word - 1]))) --word;
        // The noun must follow a space that follows a number, as in "3 match(es)". "match(es)"
        // alone, or a word with no number before it, is left unchanged.
        if (word == open || word < 2 || text[word - 1] != ' ') continue;
        size_t digits = word - 1;
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1]))) --digits;
        if (digits == word - 1) continue;
        // Only a standalone "1" is singular, so "21 file(s)" reads "21 files".
        const bool one = word - 1 - digits == 1 && text[digits] == '1' &&
                         (digits == 0 || !std::isdigit(static_cast<unsigned char>(text[digits - 1])));
        // After the replacement the search resumes one past open, which is still valid because the
        // text only got shorter.
        text.replace(open, close - open + 1, one ? std::string() : std::string(ending));
    }
    return text;
}

std::string FormatMessageText(std::string_view format, std::initializer_list<MsgArg> args) {
    std::string text = FormatMessage(format, args);
    // CountNouns is skipped when no "s)" appears, which covers most messages.
    return text.find("s)") == std::string::npos ? text : CountNouns(std::move(text));
}

std::string FormatMessageId(uint32_t id, std::initializer_list<MsgArg> args) {
    return FormatMessageText(LoadString(id), args);
}

std::string StrPrintf(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    // The copy is needed because the first vsnprintf consumes ap.
    va_copy(ap2, ap);
    // Most texts fit the stack buffer: one pass. Longer ones are printed
    // again into a string of their size.
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, ap);
    va_end(ap);
    std::string out;
    // A negative result (an encoding error) and an empty text both return an empty string.
    if (n > 0 && static_cast<size_t>(n) < sizeof small) {
        out.assign(small, static_cast<size_t>(n));
    } else if (n > 0) {
        out.resize(static_cast<size_t>(n));
        // The size + 1 lets vsnprintf write its terminator into the string's own terminating slot.
        // For example, a 300-character text fills exactly 300 characters.
        std::vsnprintf(out.data(), out.size() + 1, format, ap2);
    }
    va_end(ap2);
    return out;
}

}  // namespace platform
