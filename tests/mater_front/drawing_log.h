// Reading a drawing back in order: every call on the canvas as one entry,
// page coordinates printed as the page prints them ("%.2f"), and helpers that
// cut a section into the polylines it drew.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "geometry/vec3.h"
#include "drawing/canvas.h"
#include "pdf/page.h"

namespace tq::test {

// "297.50 352.16": a page point to two decimals, as a line or text command writes it.
inline std::string printed(Vec3 p) { return fmt::format("{:.2f} {:.2f}", p.x, p.y); }
// "1.00 0.60 0.60": a colour as the page writes it.
inline std::string printedColour(Vec3 c) { return fmt::format("{:.2f} {:.2f} {:.2f}", c.x, c.y, c.z); }

struct Op {
    bool isText = false;
    Vec3 colour{};
    Vec3 from{}, to{};  // line
    Vec3 at{};          // text
    int size = 0;
    double angle = 0;
    std::string text;
};

class DrawingLog final : public Canvas {
public:
    void line(Vec3 colour, double, Vec3 from, Vec3 to) override
    {
        ops.push_back({false, colour, from, to, {}, 0, 0, {}});
    }
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view t) override
    {
        ops.push_back({true, colour, {}, {}, at, size, angle, std::string(t)});
    }

    std::vector<Op> lines() const
    {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (!op.isText) out.push_back(op);
        return out;
    }
    std::vector<Op> texts() const
    {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.isText) out.push_back(op);
        return out;
    }

    std::vector<Op> ops;
};

// A chain of segments, each starting where the one before ended (as printed).
struct PenRun {
    std::string first;  // start of the first segment
    std::string last;   // end of the last segment
    int segments = 0;
};

// Cuts the lines of a drawing into runs; a text between two segments does not
// break a run, a jump of the pen does.
inline std::vector<PenRun> runsOf(const std::vector<Op>& ops)
{
    std::vector<PenRun> runs;
    for (const Op& op : ops) {
        if (op.isText) continue;
        if (runs.empty() || printed(op.from) != runs.back().last) runs.push_back({printed(op.from), {}, 0});
        runs.back().last = printed(op.to);
        ++runs.back().segments;
    }
    return runs;
}

// A labelled polyline: a text followed by the segments up to the next text
// (the azimuth lines put the label first) or the segments followed by their
// text (the hour lines put the number last).
struct Labelled {
    std::string text;
    std::string at;
    std::vector<Op> segments;
};

inline std::vector<Labelled> labelFirst(const std::vector<Op>& ops)
{
    std::vector<Labelled> out;
    for (const Op& op : ops) {
        if (op.isText)
            out.push_back({op.text, printed(op.at), {}});
        else if (!out.empty())
            out.back().segments.push_back(op);
    }
    return out;
}

inline std::vector<Labelled> labelLast(const std::vector<Op>& ops)
{
    std::vector<Labelled> out;
    std::vector<Op> pending;
    for (const Op& op : ops) {
        if (!op.isText) {
            pending.push_back(op);
            continue;
        }
        out.push_back({op.text, printed(op.at), std::move(pending)});
        pending.clear();
    }
    return out;
}

// The bytes a drawing adds to a page's content stream.
template <class Draw>
std::int64_t streamBytes(Draw&& draw)
{
    PdfPage page;
    draw(page);
    return page.streamLength();
}

}  // namespace tq::test
