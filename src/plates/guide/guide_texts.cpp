/*
 * Builds a kit's guide texts by copying the language's table and overwriting chosen fields. The
 * overloads stack: the cutter overload starts from the rete overload, which starts from the
 * language's table. So where both set a field, the cutter's text replaces the cut-out rete's,
 * while the cut-out rete's sky and parts texts, which the cutter leaves alone, are kept.
 */
#include "plates/guide/guide_texts.h"

#include "plates/language_texts.h"

namespace tq {

const GuideTexts& guideTexts(Language language) { return languageTexts(language).guide; }

GuideTexts guideTexts(Language language, ReteStyle rete)
{
    GuideTexts texts = guideTexts(language);
    if (rete == ReteStyle::film) return texts;
    const GuideTexts::CutoutRete& cutout = texts.cutoutRete;
    texts.pictureCaptions[1] = cutout.pictureCaption;
    texts.printText = cutout.printText;
    texts.buildText = cutout.buildText;
    texts.stackLabels[2] = cutout.stackLabel;
    texts.useTexts[0] = cutout.skyText;
    texts.partsTexts[0] = cutout.partsText;
    texts.revisedBuildText = cutout.revisedBuildText;
    return texts;
}

GuideTexts guideTexts(Language language, ReteStyle rete, bool cutter)
{
    GuideTexts texts = guideTexts(language, rete);
    if (!cutter) return texts;
    const GuideTexts::Cutter& machine = texts.cutter;
    const bool cutout = rete == ReteStyle::cutout;
    // The whole array is replaced here, so the cut-out caption has to be set after it or it would
    // be lost.
    texts.pictureCaptions = machine.pictureCaptions;
    if (cutout) texts.pictureCaptions[1] = machine.cutoutPictureCaption;
    texts.printHeading = machine.printHeading;
    texts.printText = cutout ? machine.cutoutPrintText : machine.printText;
    texts.buildHeading = machine.buildHeading;
    texts.buildText = machine.buildText;
    texts.revisedBuildText = machine.revisedBuildText;
    texts.stackLabels = machine.stackLabels;
    if (cutout) texts.stackLabels[2] = machine.cutoutStackLabel;
    return texts;
}

}  // namespace tq
