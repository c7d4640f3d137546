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

// Which celestial pole the kit is built around. A northern kit projects the
// sky from the south celestial pole, so the north pole is at the pivot; a
// southern kit projects it from the north pole, with the south pole at the
// pivot. The southern kit for latitude -phi is the mirror image of the
// northern kit for +phi drawn with every declination negated.
enum class Hemisphere {
    north,  // latitudes 0 to 90 degrees north
    south,  // latitudes above 0 to 90 degrees south
};

struct KitOptions {
    OutputFormat format = OutputFormat::pdf;
    Hemisphere hemisphere = Hemisphere::north;  // the latitude of the page input is the magnitude
    bool twilight = false;                      // the plate also shows the almucantars of -6, -12 and -18 degrees
};

// +1 for the north, -1 for the south: the factor every declination of a
// section is multiplied by before it is drawn (exact, so the northern kit
// keeps its bits).
inline double declinationSign(const KitOptions& options)
{
    return options.hemisphere == Hemisphere::south ? -1.0 : 1.0;
}

// "pdf" or "svg": the file name extension, and the word the front ends take.
std::string_view formatName(OutputFormat format);

}  // namespace tq
