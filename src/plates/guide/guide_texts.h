// The texts of the guide page, one table per language (part of the language's
// record, plates/language_texts.h), written as UTF-8 and
// stored as the Windows-1252 bytes the page font shows.
//
// Words in braces are filled in when the page is set:
//   {lat}   the latitude, "51.1° N"            {eps}   the obliquity, "23.44"
//   {date}  a date of the examples             {star}  a star's name
//   {alt}   an altitude in degrees             {side}  the star's side of the sky
//   {sign}  the sun's place on the ecliptic    {time}  a time, "21:14"
//   {h} {m} hours and minutes of a duration
//   {d}     a day of the month                 {a} {b} the evening's and the morning's day
//   {year}  the year of the examples' dates
//   {lon}   a longitude, "13.4° E"            {states} the zone's times and their dates
//   {eot} {corr} signed minutes, "+6"         {mean} {std} {clock} times of day
//   {utc}   an offset from UTC, "UTC+2"        {state} a zone's time, "summer time (UTC+2)"
//   {sun}   a time of the sun, as the rule shows it
//   {place} a place and its latitude, "Bodø (67.28° N)"   {plate} the plate's latitude, "67.3° N"
//   {sum} {back} a sum of a time and minutes, written out: "03:35 + 2 + 6.4"
//   {watch} a time on a watch
//
// A tilde is a space at which a line never breaks ("100~%", and in French
// before a colon: "la page~: ...").
#pragma once

#include <array>
#include <string_view>

#include "plates/kit_options.h"

namespace tq {

struct GuideTexts {
    std::string_view title;
    std::string_view forLatitude;  // {lat}
    std::string_view north;        // after the latitude of a northern kit
    std::string_view south;        // after the latitude of a southern kit
    char decimalSeparator;
    std::array<std::string_view, 4>
        pictureCaptions;  // mater back, rete, mater front, rule strips (a sheet of their own)

    std::string_view printHeading;
    std::string_view printText;
    std::string_view buildHeading;
    std::string_view buildText;
    std::array<std::string_view, 5>
        stackLabels;  // the fastener, then the parts from the front: rule, rete, mater, alidade
    std::string_view useHeading;
    std::array<std::string_view, 5> useTexts;  // the plate and rete, the sun's place, the time, sunrise, night

    std::string_view examplesHeading;             // {lat}
    std::array<std::string_view, 6> tableHeader;  // date, sunrise, azimuth, sunset, azimuth, day length
    std::array<std::string_view, 4> seasonDates;  // 22 March, 22 June, 23 September, 23 December
    std::string_view neverSets;
    std::string_view neverRises;
    std::string_view alongHorizon;
    std::string_view duration;      // {h} {m}
    std::string_view examplesNote;  // {eps}
    std::string_view starExample;   // {date} {star} {alt} {side} {sign} {time}
    std::string_view west;
    std::string_view east;
    std::string_view capricornStart;  // the sun's place at the December solstice
    std::string_view cancerStart;     // at the June solstice
    std::string_view noStarExample;

    // The revised kit's guide: its alidade has sighting vanes, its mater a
    // hanging ring, its rim one 24-hour scale.
    std::string_view partsHeading;
    std::array<std::string_view, 2> partsTexts;  // the parts and what they are for; the words of the sky
    std::string_view revisedBuildText;           // cutting out and assembling, with the vanes and the ring
    std::string_view sightHeading;
    std::string_view sightText;         // hanging the astrolabe, sighting a star, reading its altitude
    std::string_view sunSafetyHeading;  // set apart in a frame with sunSafetyText
    std::string_view sunSafetyText;     // measuring the sun without looking at it
    std::string_view revisedTimeText;   // the time on the 24-hour scale: local sun time
    std::string_view sunTimeText;       // a kit without a place: how far a watch can be from sun time
    std::string_view clockTimeText;     // a kit for a place: from sun time to the watch (the ring, the plate's
                                        // formula, summer time) and back
    std::string_view setReteText;       // the rete set for a date and time: what is up
    std::string_view sunriseText;       // the sun's point on the plate's dotted sunrise line, and why it lies
                                        // below the horizon (in place of useTexts[3])
    std::string_view twilightText;      // the twilight lines, when the plate has them

    // The examples of a real year (the revised layout).
    std::array<std::string_view, 4> seasonDayDates;  // "{d} March", "{d} June", "{d} September", "{d} December"
    std::string_view nightDays;                      // "{a}/{b}": the two days of a night, put in for {d}
    std::string_view almanacNote;                    // {year}

    // The examples on the clock of a place (a longitude and a time zone).
    std::array<std::string_view, 2> longitudeLetters;  // after a longitude east, west: "E", "W"
    std::string_view standardTime;                     // the zone's standard time
    std::string_view summerTime;                       // its summer (daylight-saving) time
    std::string_view clockNote;                        // {year} {lon} {states}: in place of almanacNote

    // The first row worked through on the drawn parts: its sunrise read on
    // the rule and, on a place's clock, brought to the watch step by step
    // (or apparent noon, where that day has no sunrise); then from a watch's
    // time back to the rule.
    std::string_view sunriseWorked;  // {date} {sun}: the sunrise on the rule, a kit without a place
    std::string_view clockSunrise;   // {date} {sun}: the sunrise on the rule, in sun time
    std::string_view clockNoon;      // {date}: the sun on the meridian at 12:00 sun time
    std::string_view clockSteps;     // {sum} {std} {utc}: the ring's and the plate's corrections added
    std::string_view clockSummer;    // {clock} {utc}: appended to clockSteps in summer time
    std::string_view asInTable;      // appended to the sunrise's steps: the answer is the table's
    std::string_view watchWorked;    // {watch} {back} {sun}: the corrections taken off, the rule set
    std::string_view starClock;      // {sun} {time} {state}: the star example's time, on the rule and the clock
    std::string_view statesSeparator;   // between the times of clockNote's {states}: "; "
    std::string_view placeTimes;        // {place} {plate}: the place and latitude of the times, the plate's latitude
    std::string_view nextDay;           // {time}: a time on the clock after the row's day, "00:03 (+1 day)"
    std::string_view previousDay;       // {time}: a time on the clock before the row's day

    // The cut-out rete (one openwork piece, printed on paper and glued to
    // card, or cut from its page by a cutter; its stars the tips of named
    // pointers): each text stands in for the film rete's text named beside it.
    struct CutoutRete {
        std::string_view pictureCaption;    // pictureCaptions[1]
        std::string_view printText;         // printText
        std::string_view buildText;         // buildText (the classic kit)
        std::string_view stackLabel;        // stackLabels[2]
        std::string_view skyText;           // useTexts[0] (the classic kit): the plate, and the rete as the sky
        std::string_view partsText;         // partsTexts[0] (the revised kit)
        std::string_view revisedBuildText;  // revisedBuildText
    };
    CutoutRete cutoutRete;

    // A kit written for a cutter (a laser's SVG, or DXF): the machine
    // engraves the drawing, scores the folds and cuts the parts with all
    // their holes from the files at their true size; nothing is printed,
    // glued to card or pierced. Each text stands in for the printed kit's
    // text of the same name; the cut-out rete's texts that tell what the
    // rete is (its sky and parts texts) stay, these tell how it is made.
    struct Cutter {
        std::array<std::string_view, 4> pictureCaptions;  // the film rete's kit
        std::string_view cutoutPictureCaption;            // pictureCaptions[1] with the cut-out rete
        std::string_view printHeading;
        std::string_view printText;        // the files, the layers, the kerf, the materials (the film rete)
        std::string_view cutoutPrintText;  // printText with the cut-out rete
        std::string_view buildHeading;
        std::string_view buildText;                   // the classic kit: gluing the mater, stacking
        std::string_view revisedBuildText;            // the revised kit: with the vanes and the ring
        std::array<std::string_view, 5> stackLabels;  // the film rete's kit
        std::string_view cutoutStackLabel;            // stackLabels[2] with the cut-out rete
    };
    Cutter cutter;
};

// The texts in `language`; the classic mixture is set in English.
const GuideTexts& guideTexts(Language language);

// The texts in `language` for a kit whose rete is `rete`: for the cut-out
// rete, its own texts in place of those that describe the film.
GuideTexts guideTexts(Language language, ReteStyle rete);

// The same, for a kit written for a cutter when `cutter` (forCutter): the
// cutter's texts in place of those that tell how to print and make the
// parts by hand.
GuideTexts guideTexts(Language language, ReteStyle rete, bool cutter);

}  // namespace tq
