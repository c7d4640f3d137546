// The choices that shape a kit beyond its latitude, gathered by every front
// end (command line, dialog, web page) into one record and read by the
// driver and the pages. The default value is the classic kit: every page
// exactly as it has always been drawn.
#pragma once

#include <string_view>

namespace tq {

// The file format every page is written in.
enum class OutputFormat {
    pdf,  // one-page PDF 1.4 documents
    svg,  // standalone SVG 1.1 documents of the same drawings
};

struct KitOptions {
    OutputFormat format = OutputFormat::pdf;
};

// "pdf" or "svg": the file name extension, and the word the front ends take.
std::string_view formatName(OutputFormat format);

}  // namespace tq
