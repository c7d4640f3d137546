// The fixed bytes of the files the PDF writers produce: the one-page file's
// head and tail (pdf/page.h), and the pieces of them that a document of
// several pages (pdf/document.h) shares with it, so that both write the same
// objects in the same words.
#pragma once

#include <cstddef>
#include <string_view>

#include "pdf/page.h"

namespace tq::pdf_layout {

// Everything up to and including "stream\n". The offsets of objects 1 to 6
// (9, 86, 138, 304, 410, 479) are written as fixed text in the table below,
// so none of these bytes may change length. The head is written for A4; the
// sheet's size in the MediaBox is then put over "595 842".
constexpr std::string_view kHead =
    "%PDF-1.4\n"
    "1 0 obj\n"
    "<< /Title (Tessarindol) \n /Author (Quennick - Korvastelin) >>\n"
    "endobj\n"
    "2 0 obj\n"
    "<< /Type /Catalog\n"
    "   /Pages 3 0 R\n"
    ">>\n"
    "endobj\n"
    "3 0 obj\n"
    "<< /Type /Pages\n"
    "   /MediaBox [0 0 595 842]\n"
    "   /Resources\n"
    "   << /Font << /F1 4 0 R >>\n"
    "      /ProcSet [/PDF /Text]\n"
    "   >>\n"
    "   /Kids [5 0 R]\n"
    "   /Count 1\n"
    ">>\n"
    "endobj\n"
    "4 0 obj\n"
    "<< /Type /Font\n"
    "   /Subtype /Type1\n"
    "   /BaseFont /Helvetica\n"
    "   /Encoding /WinAnsiEncoding\n"
    ">>\n"
    "endobj\n"
    "5 0 obj\n"
    "<< /Type /Page\n"
    "   /Parent 3 0 R\n"
    "   /Contents 6 0 R\n"
    ">>\n"
    "endobj\n"
    "6 0 obj\n"
    "<< /Length 000000\n"
    ">>\n"
    "stream\n";

constexpr std::string_view kTail =
    "endstream\n"
    "endobj\n"
    "xref\n"
    "0 7\n"
    "0000000000 65535 f \n"
    "0000000009 00000 n \n"
    "0000000086 00000 n \n"
    "0000000138 00000 n \n"
    "0000000304 00000 n \n"
    "0000000410 00000 n \n"
    "0000000479 00000 n \n"
    "trailer\n"
    "<< /Size 7\n"
    "   /Info 1 0 R\n"
    "   /Root 2 0 R\n"
    ">>\n"
    "startxref\n";

static_assert(kHead.size() == 515);
static_assert(kHead.size() + 10 + 7 == kEmptyXrefOffset);

// Where the MediaBox's width and height stand in the head: two numbers of
// three digits, "595 842" for A4 (pdfDeclaresSheet).
constexpr std::size_t kMediaBoxSizeOffset = kHead.find("595 842]");
constexpr std::size_t kMediaBoxSizeBytes = 7;
static_assert(kMediaBoxSizeOffset == 162 + 18);
static_assert(pdfDeclaresSheet(kA4Sheet) && pdfDeclaresSheet(kLetterSheet));

// The pieces a document of several pages takes from the one-page head:
// everything before the page tree's list of pages (the version, the info,
// the catalogue, and the page tree's sheet and shared font resource); the
// font object; and the start of the content stream's dictionary.
constexpr std::string_view kVersionLine = kHead.substr(0, kHead.find('\n') + 1);  // "%PDF-1.4\n"
constexpr std::string_view kKidsKey = "   /Kids [";
constexpr std::string_view kBeforeKids = kHead.substr(0, kHead.find(kKidsKey));
constexpr std::string_view kFontObject =
    kHead.substr(kHead.find("4 0 obj\n"), kHead.find("5 0 obj\n") - kHead.find("4 0 obj\n"));
constexpr std::string_view kLengthKey = "<< /Length ";
constexpr std::size_t kLengthFieldOffset = kLengthPlaceholderOffset + kLengthKey.size();  // "%6d" of the stream length
constexpr std::size_t kLengthFieldDigits = 6;
static_assert(kHead.substr(kLengthPlaceholderOffset, kLengthKey.size()) == kLengthKey);
static_assert(kBeforeKids.find("595 842]") == kMediaBoxSizeOffset);
// What follows the content stream, up to the cross-reference table.
constexpr std::string_view kAfterStream = kTail.substr(0, kTail.find("xref\n"));

}  // namespace tq::pdf_layout
