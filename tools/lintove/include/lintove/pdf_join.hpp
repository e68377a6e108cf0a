#pragma once
// Joins PDF files that each hold a run of the report's pages into one PDF
// of all their pages in order. The parts are the plain files the toolkit's
// PDF writer makes: one cross-reference table, a catalog that names only
// its page tree. Their objects are copied as they stand, renumbered; each
// part's fonts stay its own. The first part's document information is kept.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lintove {

// `write` takes the joined file piece by piece and returns false when it
// cannot. False, with the reason in `why`, when a part cannot be read or is
// not such a file, or `write` failed; what was written then is no PDF.
bool JoinPdfParts(const std::vector<std::filesystem::path>& parts, const std::function<bool(std::string_view)>& write,
                  std::string* why);

// A part read whole and checked, ready to be joined.
struct PdfPart;

// Reads a part: any thread may, side by side with the others and the
// joining. None, with the reason in `why` (the file's name first), when it
// cannot be read or is not such a file.
std::shared_ptr<const PdfPart> ReadPdfPart(const std::filesystem::path& part, std::string* why);

// Joins the parts, each taken in order from `next(k)` as it hands it on
// (it may wait for the part to be written); false when `next` hands on none
// (nothing more is taken; `why` is left to it) or as the one above.
bool JoinPdfParts(const std::vector<std::filesystem::path>& parts,
                  const std::function<std::shared_ptr<const PdfPart>(std::size_t)>& next,
                  const std::function<bool(std::string_view)>& write, std::string* why);

// An object of a PDF file: its number, and its text from its value to where
// the next object or the cross-reference table begins ("endobj" and a
// stream's bytes included), with the object numbers its references name,
// each as where the number stands in the text and the number.
struct PdfObjectText {
    std::size_t number = 0;
    std::string_view text;
    std::vector<std::pair<std::size_t, std::size_t>> references;  // offset in `text`, object number
};

// The objects of the PDF file held in `pdf`, in file order, as its
// cross-reference table lists them; none, with the reason in `why`, when it
// is not such a file.
std::optional<std::vector<PdfObjectText>> PdfObjectsOf(std::string_view pdf, std::string* why);

}  // namespace lintove
