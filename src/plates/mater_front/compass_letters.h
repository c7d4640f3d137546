// The compass letters of a plate laid out clear of the plate's lines and
// texts, for letters of any language: each beside the horizon point it
// names, in the first free place around it.
#pragma once

#include <vector>

#include "drawing/canvas.h"
#include "drawing/text_box.h"
#include "plates/mater_front/latitude_plate.h"
#include "plates/page_texts.h"

namespace tq {

// A canvas that passes every call on and keeps what was drawn: the segments
// and the boxes of the texts, in page points.
class KeepingCanvas final : public Canvas {
public:
    struct Segment {
        Vec3 from, to;
    };

    explicit KeepingCanvas(Canvas& page) : page_(page) {}

    void line(Vec3 colour, double width, Vec3 from, Vec3 to) override;
    void text(Vec3 colour, int size, Vec3 at, double angle, std::string_view text) override;

    const std::vector<Segment>& segments() const { return segments_; }
    const std::vector<TextBox>& boxes() const { return boxes_; }

private:
    Canvas& page_;
    std::vector<Segment> segments_;
    std::vector<TextBox> boxes_;
};

// Draws each compass letter near the point it names, where its box (with a
// small margin) is crossed by none of the plate's segments, covers none of its
// texts and stays inside the plate's clip circle: the places around the point
// are tried nearest first, and the letter keeps its classic place (on the
// point) if none is free.
void drawCompassLetters(Canvas& page, const CompassPoints& named, const CompassTexts& compass,
                        const KeepingCanvas& plate);

}  // namespace tq
