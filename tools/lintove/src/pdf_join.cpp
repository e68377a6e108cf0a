/*
 * Joins several PDF files into one by copying their objects as bytes and changing only the object
 * numbers. A part is read through its cross-reference table, each object's value is scanned for
 * references, and the catalog and page tree are taken out of the list. The joiner then gives the
 * remaining objects new numbers, writes them part by part, and ends with one page tree, catalog
 * and table for the whole. Positions are byte offsets into the part's own text, so they mean
 * nothing with any other string. Whatever cannot be read or copied throws a Failure, which the
 * public functions turn into a false or empty result with a message.
 */
#include "lintove/pdf_join.hpp"

#include <algorithm>
#include <charconv>
#include <future>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "common/file_access.hpp"

namespace lintove {
namespace fs = std::filesystem;

// The file's syntax, in a namespace of its own, not an unnamed one: a part
// read whole (PdfPart, declared in the header) holds its objects.
namespace pdf_syntax {

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
bool IsDelimiter(char c) {
    return c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' || c == '/' ||
           c == '%';
}

// Thrown inside this code and caught in the public functions, which hand `why` to the caller.
// Where the part is known they put its file name in front, so the text here need not name it.
struct Failure {
    std::string why;
};

// Integer means digits alone: "-5" and "0.5" are Other, so neither can be taken for the object or
// generation number of a reference.
enum class Kind { Integer, Other, Name, DictOpen, DictClose, ArrayOpen, ArrayClose, Keyword, End };

struct Token {
    Kind kind = Kind::End;
    std::size_t from = 0, to = 0;  // bytes [from, to)
};

// The tokens of a PDF file's objects, strings and names skipped whole.
class Lexer {
public:
    // `at` must be the start of a token or of white space. Started inside a string or a stream,
    // the lexer would read arbitrary bytes as syntax.
    Lexer(std::string_view s, std::size_t at) : s_(s), at_(at) {}

    std::size_t At() const { return at_; }

    Token Next() {
        SkipSpace();
        Token t;
        t.from = at_;
        // At the end of the text each further call gives End again, with an empty range. A loop
        // over tokens must therefore stop on End itself; NumberOf throws on such a token.
        if (at_ >= s_.size()) {
            t.to = at_;
            return t;
        }
        const char c = s_[at_];
        // The doubled bracket is tested before the single one below, or a dictionary's "<<" would
        // be skipped as a hexadecimal string.
        if (c == '<' && Peek(1) == '<') {
            at_ += 2;
            t.kind = Kind::DictOpen;
        } else if (c == '>' && Peek(1) == '>') {
            at_ += 2;
            t.kind = Kind::DictClose;
        } else if (c == '[') {
            ++at_;
            t.kind = Kind::ArrayOpen;
        } else if (c == ']') {
            ++at_;
            t.kind = Kind::ArrayClose;
        } else if (c == '(') {
            LiteralString();
            t.kind = Kind::Other;
        } else if (c == '<') {
            const std::size_t end = s_.find('>', at_);
            if (end == std::string_view::npos) throw Failure{"文字列が閉じていません"};
            at_ = end + 1;
            t.kind = Kind::Other;
        } else if (c == '/') {
            ++at_;
            Regular();
            t.kind = Kind::Name;
        } else if (IsDelimiter(c)) {
            // Reached by a lone ')', '>', '{' or '}'. A '%' does not get here, since SkipSpace has
            // passed the comment it begins.
            throw Failure{"読めない区切り文字があります"};
        } else {
            // The character is neither space nor delimiter, so Regular takes at least one and
            // word[0] below exists.
            Regular();
            const std::string_view word = s_.substr(t.from, at_ - t.from);
            const bool digits = std::all_of(word.begin(), word.end(), [](char d) { return d >= '0' && d <= '9'; });
            t.kind = digits                                                                     ? Kind::Integer
                     : (word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z') ? Kind::Keyword
                                                                                                : Kind::Other;
        }
        t.to = at_;
        return t;
    }

private:
    // Past the end this gives a zero byte, which matches none of the brackets it is compared with.
    char Peek(std::size_t k) const { return at_ + k < s_.size() ? s_[at_ + k] : '\0'; }

    void SkipSpace() {
        while (at_ < s_.size()) {
            if (IsSpace(s_[at_])) {
                ++at_;
            } else if (s_[at_] == '%') {
                while (at_ < s_.size() && s_[at_] != '\n' && s_[at_] != '\r') ++at_;
            } else {
                break;
            }
        }
    }

    void Regular() {
        while (at_ < s_.size() && !IsSpace(s_[at_]) && !IsDelimiter(s_[at_])) ++at_;
    }

    // Parentheses nest inside a string and a backslash takes the next character out of the count.
    // In "(a(b)\)c)" the depth goes 1, 2, 1, the escaped ')' is passed over, and the last ')'
    // brings it to 0. On return the position is just after that one.
    void LiteralString() {
        int depth = 0;
        for (; at_ < s_.size(); ++at_) {
            const char c = s_[at_];
            if (c == '\\') {
                ++at_;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')' && --depth == 0) {
                ++at_;
                return;
            }
        }
        throw Failure{"文字列が閉じていません"};
    }

    std::string_view s_;
    std::size_t at_;
};

// Throws unless the whole token is one unsigned number that fits: an empty token, a name, a sign
// or an overflow all fail. Callers can therefore pass whatever token came next without testing its
// kind first.
std::size_t NumberOf(std::string_view s, const Token& t) {
    std::size_t n = 0;
    const auto [end, ec] = std::from_chars(s.data() + t.from, s.data() + t.to, n);
    if (ec != std::errc{} || end != s.data() + t.to) throw Failure{"数が読めません"};
    return n;
}

// One object's value: where it ends, and the object numbers its references
// name, each with the bytes of the number.
struct Value {
    std::size_t from = 0, to = 0;
    std::vector<Token> references;
};

// Reads one value from `at` and stops at its end, so the bytes of a stream that follows a
// dictionary are never read as tokens. References are collected at every depth in the order they
// stand, which Joiner::Add needs when it copies the text between them.
Value ReadValue(std::string_view s, std::size_t at) {
    Lexer lex(s, at);
    Value v;
    Token t = lex.Next();
    v.from = t.from;
    int depth = 0;
    // The last two tokens: "n g R" is a reference to object n.
    Token before, last;
    for (;;) {
        if (t.kind == Kind::End) throw Failure{"値が途中で終わっています"};
        if (t.kind == Kind::DictOpen || t.kind == Kind::ArrayOpen) ++depth;
        if (t.kind == Kind::DictClose || t.kind == Kind::ArrayClose) --depth;
        if (depth < 0) throw Failure{"括弧が対応していません"};
        // Inside brackets a reference is known only at its "R": in "[5 0 R]" `before` is then the
        // 5 and `last` the 0. The token kept is the object number, the one part that changes when
        // objects are renumbered.
        if (t.kind == Kind::Keyword && s.substr(t.from, t.to - t.from) == "R" && before.kind == Kind::Integer &&
            last.kind == Kind::Integer)
            v.references.push_back(before);
        v.to = t.to;
        if (depth == 0) {
            // A lone integer may begin a reference.
            if (t.kind != Kind::Integer) break;
            // A second lexer looks ahead, so nothing is lost when no reference follows. In
            // "/Length 12 0 R" the value runs to the R; in "/Count 3 /Kids" it ends after the 3.
            // Without this DictOf would meet the 0 as its next key and fail.
            Lexer ahead(s, lex.At());
            const Token g = ahead.Next(), r = ahead.Next();
            if (g.kind == Kind::Integer && r.kind == Kind::Keyword && s.substr(r.from, r.to - r.from) == "R") {
                v.references.push_back(t);
                v.to = r.to;
            }
            break;
        }
        before = last;
        last = t;
        t = lex.Next();
    }
    return v;
}

// The entries of a dictionary value: each key with its value.
std::map<std::string, Value, std::less<>> DictOf(std::string_view s, const Value& v) {
    std::map<std::string, Value, std::less<>> entries;
    Lexer lex(s, v.from);
    if (lex.Next().kind != Kind::DictOpen) throw Failure{"辞書ではありません"};
    for (;;) {
        const Token key = lex.Next();
        if (key.kind == Kind::DictClose) break;
        if (key.kind != Kind::Name) throw Failure{"辞書の鍵が名前ではありません"};
        // Nested dictionaries and arrays are passed over whole here, so their keys do not mix with
        // those of this level.
        Value value = ReadValue(s, key.to);
        lex = Lexer(s, value.to);
        // Keys keep their slash, as in "/Root". If a key stands twice, emplace keeps the first
        // value.
        entries.emplace(std::string(s.substr(key.from, key.to - key.from)), std::move(value));
    }
    return entries;
}

// For entries that must point to another object. A direct value has no reference and is refused.
std::size_t ReferenceOf(std::string_view s, const Value& v) {
    if (v.references.size() != 1) throw Failure{"参照ではありません"};
    return NumberOf(s, v.references[0]);
}

struct Object {
    std::size_t number = 0;
    std::size_t at = 0, end = 0;  // "n 0 obj" up to the next object or the table
    Value value;
};

}  // namespace pdf_syntax

using namespace pdf_syntax;

// A part read whole: its objects in file order, its catalog, page tree and
// document information.
struct PdfPart {
    // The positions in `objects` are offsets into these bytes, not pointers or views, so a part
    // can be moved and stay valid as long as the bytes are unchanged.
    std::string bytes;
    std::vector<Object> objects;
    // Object numbers as the part has them, before renumbering; `info` is 0 when the trailer has no
    // /Info.
    std::size_t info = 0, pages = 0, pageCount = 0;
    std::vector<std::size_t> kids;
    std::string otherPageTreeEntries;  // besides /Type, /Kids and /Count, as written
    std::size_t headerEnd = 0;         // "%PDF-1.x" and its comment line
};

std::string ReadBytes(const fs::path& path) {
    // A part is this program's own file, whatever its size.
    std::string bytes, error;
    bool notThere = false;
    if (!common::ReadWholeFile(path, bytes, &error, std::numeric_limits<std::uintmax_t>::max(), &notThere))
        throw Failure{notThere ? std::string("開けません") : "読めません: " + error};
    return bytes;
}

namespace {

using Part = PdfPart;

// A file's cross-reference table: where it stands, the offset and number of
// each object in use in file order, and the trailer's value.
struct Xref {
    std::size_t table = 0;
    std::vector<std::pair<std::size_t, std::size_t>> used;  // offset, number
    Value trailer;
};

// Reads the one table that the last "startxref" points to, and does not follow a trailer to an
// earlier table.
Xref XrefOf(std::string_view s) {
    if (!s.starts_with("%PDF-")) throw Failure{"PDF ではありません"};

    const std::size_t startxref = s.rfind("startxref");
    if (startxref == std::string_view::npos) throw Failure{"相互参照表の位置がありません"};
    // 9 is the length of "startxref"; the number after it is the table's offset from the start of
    // the file.
    Lexer tail(s, startxref + 9);
    Xref x;
    x.table = NumberOf(s, tail.Next());
    if (s.substr(x.table, 4) != "xref") throw Failure{"相互参照表がありません"};

    // The table: sections of "first count", then entries "offset gen n|f".
    Lexer lex(s, x.table + 4);
    auto& used = x.used;
    for (Token t = lex.Next(); !(t.kind == Kind::Keyword && s.substr(t.from, t.to - t.from) == "trailer");
         t = lex.Next()) {
        if (t.kind != Kind::Integer) throw Failure{"相互参照表が読めません"};
        // A section "3 2" is followed by two entries, for objects 3 and 4. The count must be
        // exact, because the entries are taken by number and not by line.
        const std::size_t first = NumberOf(s, t), count = NumberOf(s, lex.Next());
        for (std::size_t k = 0; k < count; ++k) {
            const std::size_t offset = NumberOf(s, lex.Next());
            // The generation is passed over here; ObjectsOf checks it in the object's own heading.
            lex.Next();
            const Token type = lex.Next();
            const std::string_view kind = s.substr(type.from, type.to - type.from);
            if (kind == "n")
                used.emplace_back(offset, first + k);
            else if (kind != "f")
                throw Failure{"相互参照表が読めません"};
        }
    }
    x.trailer = ReadValue(s, lex.At());
    // The table goes by number, the file by offset. ObjectsOf needs the order of offsets, since it
    // ends each object where the next begins.
    std::sort(used.begin(), used.end());
    return x;
}

// The objects the table lists, in file order.
std::vector<Object> ObjectsOf(std::string_view s, const Xref& x) {
    const auto& used = x.used;
    const std::size_t table = x.table;
    std::vector<Object> objects;
    std::set<std::size_t> seen;
    for (std::size_t k = 0; k < used.size(); ++k) {
        Object o;
        o.number = used[k].second;
        o.at = used[k].first;
        // With entries (15, 3) and (90, 1) and the table at 200, object 3 is bytes 15 to 90 and
        // object 1 is 90 to 200. The range takes in "endobj" and any stream, without /Length being
        // looked at.
        o.end = k + 1 < used.size() ? used[k + 1].first : table;
        // Also catches two entries with the same offset and an object that stands after the table.
        if (o.at >= o.end || o.end > s.size()) throw Failure{"オブジェクトの位置が正しくありません"};
        Lexer head(s, o.at);
        // The heading must read "n 0 obj" with the table's number. Another generation is refused
        // because the joined file writes 0 for every object.
        const Token n = head.Next(), g = head.Next(), obj = head.Next();
        if (n.kind != Kind::Integer || NumberOf(s, n) != o.number || s.substr(g.from, g.to - g.from) != "0" ||
            s.substr(obj.from, obj.to - obj.from) != "obj")
            throw Failure{"オブジェクト " + std::to_string(o.number) + " の見出しが正しくありません"};
        o.value = ReadValue(s, obj.to);
        // Two sections can list the same number; a second object under it would make references
        // ambiguous.
        if (!seen.insert(o.number).second) throw Failure{"同じ番号のオブジェクトがあります"};
        objects.push_back(std::move(o));
    }
    return objects;
}

// Refuses whatever the joined file could not carry over: the catalog and trailer are written anew
// by Joiner::Finish, so an entry there that it does not write would be lost without a word.
Part ReadPart(const fs::path& path) {
    Part p;
    p.bytes = ReadBytes(path);
    const std::string_view s = p.bytes;
    const Xref x = XrefOf(s);
    const auto trailer = DictOf(s, x.trailer);
    const auto root = trailer.find("/Root"), info = trailer.find("/Info");
    if (root == trailer.end()) throw Failure{"文書カタログがありません"};
    if (info != trailer.end()) p.info = ReferenceOf(s, info->second);
    // This also turns away a file with a /Prev entry, whose earlier tables XrefOf does not read.
    for (const auto& [key, value] : trailer)
        if (key != "/Root" && key != "/Info" && key != "/Size") throw Failure{"末尾に " + key + " があります"};

    p.objects = ObjectsOf(s, x);
    std::map<std::size_t, std::size_t> index;  // number to position in objects
    for (std::size_t k = 0; k < p.objects.size(); ++k) index.emplace(p.objects[k].number, k);
    // Taken before the catalog and page tree are erased below, as either may be the first object
    // in the file.
    p.headerEnd = p.objects.empty() ? 0 : p.objects.front().at;

    auto object = [&](std::size_t number) -> const Object& {
        const auto it = index.find(number);
        if (it == index.end()) throw Failure{"オブジェクト " + std::to_string(number) + " がありません"};
        return p.objects[it->second];
    };
    const std::size_t catalog = ReferenceOf(s, root->second);
    const auto catalogDict = DictOf(s, object(catalog).value);
    for (const auto& [key, value] : catalogDict)
        if (key != "/Type" && key != "/Pages") throw Failure{"文書カタログに " + key + " があります"};
    const auto pages = catalogDict.find("/Pages");
    if (pages == catalogDict.end()) throw Failure{"ページの木がありません"};
    p.pages = ReferenceOf(s, pages->second);
    const auto tree = DictOf(s, object(p.pages).value);
    const auto kids = tree.find("/Kids"), count = tree.find("/Count");
    if (kids == tree.end() || count == tree.end()) throw Failure{"ページの木が読めません"};
    for (const Token& r : kids->second.references) p.kids.push_back(NumberOf(s, r));
    Lexer countLex(s, count->second.from);
    p.pageCount = NumberOf(s, countLex.Next());
    for (const auto& [key, value] : tree) {
        if (key == "/Type" || key == "/Kids" || key == "/Count") continue;
        // These entries are copied as text into the joined page tree, where an old object number
        // would point to the wrong object. A /Parent would mean that this is not the root of the
        // tree.
        if (key == "/Parent" || !value.references.empty()) throw Failure{"ページの木に " + key + " があります"};
        // The map gives the keys in sorted order, so two parts that differ only in the order of
        // these entries still compare equal in Joiner::Add. The values are compared as written,
        // spaces included.
        p.otherPageTreeEntries += key + " " + std::string(s.substr(value.from, value.to - value.from)) + "\n";
    }
    // Only the page tree and the information are shared; the catalog goes.
    std::erase_if(p.objects, [&](const Object& o) { return o.number == catalog || o.number == p.pages; });
    return p;
}

// Writes the output strictly front to back. Add is called for each part in page order, with
// `first` true for the first alone, then Finish once. After a Failure the output is incomplete and
// cannot be continued.
class Joiner {
public:
    explicit Joiner(const std::function<bool(std::string_view)>& write) : write_(write) {}

    void Add(const Part& p, bool first) {
        const std::string_view s = p.bytes;
        if (first) {
            Write(s.substr(0, p.headerEnd));
            otherPageTreeEntries_ = p.otherPageTreeEntries;
        } else if (p.otherPageTreeEntries != otherPageTreeEntries_) {
            throw Failure{"ページの木の属性が部分ごとに違います"};
        }
        // Numbers: 1 the catalog, 2 the page tree, then each part's objects.
        std::map<std::size_t, std::size_t> renumbered;
        // Each part's page tree becomes the shared one, so a page's "/Parent" leads to object 2
        // whichever part it came from.
        renumbered[p.pages] = kPageTree;
        // All numbers are given before any object is copied, since a reference may point forward.
        // If the first part holds 2, 3 and 4 in file order they become 3, 4 and 5, and the next
        // part goes on from 6.
        for (const Object& o : p.objects)
            if (first || o.number != p.info) renumbered[o.number] = next_++;
        auto newNumber = [&](std::size_t old) {
            const auto it = renumbered.find(old);
            if (it == renumbered.end()) throw Failure{"オブジェクト " + std::to_string(old) + " がありません"};
            return it->second;
        };
        if (first && p.info) info_ = newNumber(p.info);
        // The kids are the tree's direct children, which may themselves be groups of pages; that
        // is why the pages are summed from /Count and not from the kids.
        for (std::size_t kid : p.kids) kids_.push_back(newNumber(kid));
        pageCount_ += p.pageCount;

        std::string out;
        for (const Object& o : p.objects) {
            if (!first && o.number == p.info) continue;
            out.clear();
            out += std::to_string(newNumber(o.number)) + " 0 obj\n";
            std::size_t from = o.value.from;
            // For "<< /Parent 1 0 R >>" with page tree 1, this copies "<< /Parent ", writes "2"
            // and goes on from " 0 R >>". It relies on the references being in the order of the
            // text.
            for (const Token& r : o.value.references) {
                out.append(s.substr(from, r.from - from));
                out += std::to_string(newNumber(NumberOf(s, r)));
                from = r.to;
            }
            // The rest of the object, with any stream and its "endobj", goes over byte for byte.
            out.append(s.substr(from, o.end - from));
            Put(newNumber(o.number), out);
        }
    }

    // The page tree and catalog come last because the kids and the page count are known only after
    // the last part. Their numbers were fixed beforehand, so the pages already written point to
    // them correctly.
    void Finish() {
        std::string tree = "<<\n/Type /Pages\n/Kids \n[\n";
        for (std::size_t kid : kids_) tree += std::to_string(kid) + " 0 R\n";
        tree += "]\n/Count " + std::to_string(pageCount_) + "\n" + otherPageTreeEntries_ + ">>\n";
        Put(kPageTree, std::to_string(kPageTree) + " 0 obj\n" + tree + "endobj\n");
        Put(kCatalog, std::to_string(kCatalog) + " 0 obj\n<<\n/Type /Catalog\n/Pages " + std::to_string(kPageTree) +
                          " 0 R\n>>\nendobj\n");

        const std::size_t table = written_;
        // Entry 0 is the head of the list of free objects, which the format requires with
        // generation 65535.
        std::string xref = "xref\n0 " + std::to_string(next_) + "\n0000000000 65535 f \n";
        char entry[32];
        for (std::size_t n = 1; n < next_; ++n) {
            // An entry must be exactly 20 bytes, as readers find them by position: 10 digits, a
            // space, 5 digits, a space, "n", a space and the line end.
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets_.at(n));
            xref += entry;
        }
        // /Size is the highest object number plus one, which is what next_ holds.
        xref += "trailer\n<<\n/Size " + std::to_string(next_) + "\n";
        if (info_) xref += "/Info " + std::to_string(info_) + " 0 R\n";
        xref += "/Root " + std::to_string(kCatalog) + " 0 R\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
        Write(xref);
    }

private:
    static constexpr std::size_t kCatalog = 1, kPageTree = 2;

    // All output must go through here: written_ is the offset of the next byte, and the table's
    // offsets are taken from it.
    void Write(std::string_view bytes) {
        if (!write_(bytes)) throw Failure{"書き込めません"};
        written_ += bytes.size();
    }
    void Put(std::size_t number, std::string_view bytes) {
        if (offsets_.size() <= number) offsets_.resize(number + 1, 0);
        // Noted before the write, while written_ is still the object's first byte.
        offsets_[number] = written_;
        Write(bytes);
    }

    // Held by reference, so the caller's function must outlive the joiner.
    const std::function<bool(std::string_view)>& write_;
    std::size_t written_ = 0;
    std::size_t next_ = 3;
    std::size_t info_ = 0;
    std::size_t pageCount_ = 0;
    std::vector<std::size_t> kids_;
    std::vector<std::size_t> offsets_;
    std::string otherPageTreeEntries_;
};

}  // namespace

// Gives nullptr on a Failure, with the file name and reason in `why` if it is not null.
std::shared_ptr<const PdfPart> ReadPdfPart(const fs::path& part, std::string* why) {
    try {
        return std::make_shared<const PdfPart>(ReadPart(part));
    } catch (const Failure& f) {
        if (why) *why = part.filename().string() + ": " + f.why;
        return nullptr;
    }
}

std::optional<std::vector<PdfObjectText>> PdfObjectsOf(std::string_view pdf, std::string* why) {
    try {
        std::vector<PdfObjectText> texts;
        for (const Object& o : ObjectsOf(pdf, XrefOf(pdf))) {
            PdfObjectText t;
            t.number = o.number;
            t.text = pdf.substr(o.value.from, o.end - o.value.from);
            // Reference positions are counted from the start of the value, where `text` begins,
            // and not from the start of the file.
            for (const Token& r : o.value.references) t.references.emplace_back(r.from - o.value.from, NumberOf(pdf, r));
            texts.push_back(std::move(t));
        }
        return texts;
    } catch (const Failure& f) {
        if (why) *why = f.why;
        return std::nullopt;
    }
}

// `next` is called once for each part, in order. When it gives null this returns false without
// touching `why`, so `next` must have set the message. Bytes already given to `write` are not
// taken back on failure; the caller must discard them.
bool JoinPdfParts(const std::vector<fs::path>& parts,
                  const std::function<std::shared_ptr<const PdfPart>(std::size_t)>& next,
                  const std::function<bool(std::string_view)>& write, std::string* why) {
    Joiner joiner(write);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::shared_ptr<const PdfPart> part = next(k);
        if (!part) return false;
        try {
            joiner.Add(*part, k == 0);
        } catch (const Failure& f) {
            if (why) *why = parts[k].filename().string() + ": " + f.why;
            return false;
        }
    }
    try {
        joiner.Finish();
    } catch (const Failure& f) {
        if (why) *why = f.why;
        return false;
    }
    return true;
}

// If the join stops early, the destructor of `ahead` waits for the read still running, so that
// thread does not outlive `parts`.
bool JoinPdfParts(const std::vector<fs::path>& parts, const std::function<bool(std::string_view)>& write,
                  std::string* why) {
    // The next part is read while this one is copied: two in memory at a time.
    using Read = std::pair<std::shared_ptr<const PdfPart>, std::string>;
    std::future<Read> ahead;
    // Starts nothing past the last part. The error text travels in the result, so the reading
    // thread never writes to `why`, which the joining thread may be setting.
    auto readAhead = [&](std::size_t k) {
        if (k < parts.size())
            ahead = std::async(std::launch::async, [&parts, k] {
                Read read;
                read.first = ReadPdfPart(parts[k], &read.second);
                return read;
            });
    };
    readAhead(0);
    return JoinPdfParts(
        parts,
        [&](std::size_t k) {
            // Waits for the read to finish. get() empties the future, so the next read must be
            // started before the next call; after a failed read none is, as the join ends there.
            Read read = ahead.get();
            if (read.first) readAhead(k + 1);
            else if (why) *why = read.second;
            return read.first;
        },
        write, why);
}

}  // namespace lintove
