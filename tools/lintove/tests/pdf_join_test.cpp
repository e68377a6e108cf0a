// Joining PDF parts: objects renumbered in their dictionaries and arrays but
// not in strings or streams, the pages in the parts' order under one page
// tree, and a part that is not the plain file expected refused by name.
#include <gtest/gtest.h>

#include <fstream>

#include "fixture.hpp"
#include "lintove/pdf_join.hpp"
#include "pdf_tools.hpp"

namespace lintove {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;

// A PDF laid out as the toolkit's writer lays one out: objects 1, 2, ... in
// order, one cross-reference table, a trailer naming catalog 2 and
// information 1.
std::string Pdf(const std::vector<std::string>& objects) {
    std::string s = "%PDF-1.4\n%\xe2\xe3\n";
    std::vector<std::size_t> at;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        at.push_back(s.size());
        s += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "endobj\n";
    }
    const std::size_t table = s.size();
    s += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : at) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        s += entry;
    }
    s += "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) +
         "\n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(table) + "\n%%EOF\n";
    return s;
}

// One page whose content stream holds `content`.
std::vector<std::string> OnePage(const std::string& title, const std::string& content) {
    return {"<<\n/Title (" + title + ")\n>>\n",
            "<<\n/Type /Catalog\n/Pages 3 0 R\n>>\n",
            "<<\n/Type /Pages\n/Kids \n[\n4 0 R\n]\n/Count 1\n/ProcSet [/PDF /Text]\n>>\n",
            "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 5 0 R\n/MediaBox [0 0 595 842]\n>>\n",
            "<<\n/Length 6 0 R\n>>\nstream\n" + content + "\nendstream\n",
            std::to_string(content.size()) + "\n"};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Joined(const std::vector<fs::path>& parts, std::string* why) {
    std::string out;
    if (!JoinPdfParts(parts, [&](std::string_view bytes) { return out.append(bytes), true; }, why)) return {};
    return out;
}

TEST(PdfJoin, PagesFollowInThePartsOrderUnderOnePageTree) {
    TempFolder f("pdf_join");
    // References in a string or a stream are text, not references.
    WriteBytes(f.path() / "a.pdf", Pdf(OnePage("a \\( 5 0 R", "0 0 m 100 100 l S % page A 5 0 R")));
    WriteBytes(f.path() / "b.pdf", Pdf(OnePage("b", "0 0 m 200 200 l S % page B 4 0 R")));
    std::string why;
    const std::string out = Joined({f.path() / "a.pdf", f.path() / "b.pdf"}, &why);
    ASSERT_FALSE(out.empty()) << why;
    EXPECT_NE(out.find("/Title (a \\( 5 0 R)"), std::string::npos);
    EXPECT_EQ(out.find("/Title (b)"), std::string::npos);  // the first part's information only
    const auto a = out.find("% page A 5 0 R"), b = out.find("% page B 4 0 R");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    EXPECT_NE(out.find("/Count 2\n/ProcSet [/PDF /Text]\n"), std::string::npos);

    // The joined file is itself such a file: every object stands where its
    // table says, every reference names one of them.
    WriteBytes(f.path() / "joined.pdf", out);
    EXPECT_FALSE(Joined({f.path() / "joined.pdf"}, &why).empty()) << why;
    const std::string info = test::Capture("pdfinfo " + test::Quoted(f.path() / "joined.pdf") + " 2>&1");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
    EXPECT_EQ(info.find("rror"), std::string::npos) << info;
}

TEST(PdfJoin, APartThatIsNotThePlainFileExpectedIsRefusedByName) {
    std::vector<std::string> outlines = OnePage("t", "S");
    outlines[1] = "<<\n/Type /Catalog\n/Pages 3 0 R\n/Outlines 4 0 R\n>>\n";
    std::vector<std::string> dangling = OnePage("t", "S");
    dangling[3] = "<<\n/Type /Page\n/Parent 3 0 R\n/Contents 9 0 R\n>>\n";
    std::vector<std::string> unclosed = OnePage("t", "S");
    unclosed[0] = "<<\n/Title (t\n>>\n";
    std::string encrypted = Pdf(OnePage("t", "S"));
    encrypted.replace(encrypted.find("/Root"), 0, "/Encrypt 1 0 R\n");
    const std::pair<std::string, std::string> cases[] = {
        {"not a PDF", "PDF ではありません"},
        {"%PDF-1.4\n1 0 obj\n<<>>\nendobj\n", "相互参照表の位置がありません"},
        {Pdf(outlines), "文書カタログに /Outlines があります"},
        {Pdf(dangling), "オブジェクト 9 がありません"},
        {Pdf(unclosed), "文字列が閉じていません"},
        {encrypted, "末尾に /Encrypt があります"},
    };
    TempFolder f("pdf_join_refused");
    WriteBytes(f.path() / "good.pdf", Pdf(OnePage("g", "S")));
    for (const auto& [bytes, reason] : cases) {
        WriteBytes(f.path() / "part.pdf", bytes);
        std::string why;
        EXPECT_TRUE(Joined({f.path() / "good.pdf", f.path() / "part.pdf"}, &why).empty()) << reason;
        EXPECT_EQ(why, "part.pdf: " + reason);
    }
    std::string why;
    EXPECT_TRUE(Joined({f.path() / "good.pdf", f.path() / "none.pdf"}, &why).empty());
    EXPECT_EQ(why, "none.pdf: 開けません");
    // One there that cannot be opened says why.
    fs::create_symlink("loop.pdf", f.path() / "loop.pdf");
    EXPECT_TRUE(Joined({f.path() / "good.pdf", f.path() / "loop.pdf"}, &why).empty());
    EXPECT_EQ(why, "loop.pdf: 読めません: " + (f.path() / "loop.pdf").string() +
                       " を開けません: ファイルの場所にリンクがあります");
    // A writer that cannot write fails the join.
    EXPECT_FALSE(JoinPdfParts({f.path() / "good.pdf"}, [](std::string_view) { return false; }, &why));
    EXPECT_EQ(why, "good.pdf: 書き込めません");
}

}  // namespace
}  // namespace lintove
