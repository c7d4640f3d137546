// The kit's options in the dialog: one control for each field of KitOptions.
// Each control, or each part of a control that holds several options, is
// named (its objectName) by the key of its option's row in the option
// table; the tests find the controls by the rows.
//
// An option is added to the dialog by writing one function that makes its
// control (a combo box, a check box...) and binds it to its field of
// KitOptions in both directions, and by listing that function in
// makeKitOptionControls(). The dialog lays the controls out as the rows of
// its "Options" section, in the order of the list.
#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "plates/kit_options.h"

class QWidget;

namespace tq {

struct KitOptionControl {
    QString label;                                // the row's label, in the dialog's language
    QWidget* widget = nullptr;                    // the control, owned by its parent
    std::function<void(KitOptions&)> read;        // control to options
    std::function<void(const KitOptions&)> show;  // options to control
    // Connects `changed` to the control's own change signal.
    std::function<void(std::function<void()> changed)> onChange;
};

// The page format: PDF, SVG or DXF (KitOptions::format).
KitOptionControl makeFormatControl(QWidget* parent);

// The whole kit as one PDF file (KitOptions::oneFile). SVG has no pages:
// with it the box is cleared and cannot be changed (the options keep the
// user's choice, which writesOneFile reads only for PDF); `show` must see
// the whole options whenever the format changes.
KitOptionControl makeOneFileControl(QWidget* parent);

// A cutter's files (KitOptions::purpose, textOutlines, kerf): the laser SVG
// in layers, its texts as outlines, and the kerf the cut outlines are
// offset for (with DXF too). Each is enabled only where the format takes
// it; `read` must come after the format's.
KitOptionControl makeCutterControl(QWidget* parent);
// The hemisphere: the northern or the southern kit (KitOptions::hemisphere).
KitOptionControl makeHemisphereControl(QWidget* parent);

// The twilight lines on the plate (KitOptions::twilight).
KitOptionControl makeTwilightControl(QWidget* parent);

// The language of the page texts: the classic mixture or one of the kit's
// languages, each named in its own language (KitOptions::language).
KitOptionControl makeLanguageControl(QWidget* parent);

// The paper: A4, US Letter, A3, A2 or US Tabloid (KitOptions::paper).
KitOptionControl makePaperControl(QWidget* parent);

// A sheet of the user's size, WIDTHxHEIGHT in millimetres, instead of the
// paper above (KitOptions::paper custom, KitOptions::customSheet).
KitOptionControl makeCustomPaperControl(QWidget* parent);

// The instrument's diameter, or the kit's own size (KitOptions::diameter).
KitOptionControl makeDiameterControl(QWidget* parent);

// The layout: classic or revised (KitOptions::layout).
KitOptionControl makeLayoutControl(QWidget* parent);

// The guide page (KitOptions::guide). The revised layout always has it: with
// it the box is checked and cannot be changed, and `show` must see the whole
// options whenever the layout changes.
KitOptionControl makeGuideControl(QWidget* parent);

// The year of the revised calendar ring and the guide's examples
// (KitOptions::year): the decade's mean, or a year the solar theory holds
// for. The classic layout keeps its calendar: with it the box is disabled
// and reads no year; `read` must come after the layout's.
KitOptionControl makeYearControl(QWidget* parent);
// What the rete is made of: the star map on film or the cut-out piece
// (KitOptions::rete).
KitOptionControl makeReteControl(QWidget* parent);

// The narrowest part of the cut-out rete in millimetres
// (KitOptions::minWidthMm); disabled for the film rete, whose options keep
// the default. `read` must come after the rete's.
KitOptionControl makeMinWidthControl(QWidget* parent);

// The place (KitOptions::place): a town searched in the gazetteer as the user
// types (a short list of the largest matches to pick from), and the
// longitude and time zone, which the town fills and the user may change.
// Nothing else changes these fields: `show` leaves them as typed. The town's
// latitude is for the dialog to put into its latitude field. The classic
// layout draws only the latitude: with it the longitude and the zone are
// disabled and not read; `read` must come after the layout's.
KitOptionControl makePlaceControl(QWidget* parent);

// Every option of the kit, in the order of the rows.
std::vector<KitOptionControl> makeKitOptionControls(QWidget* parent);

}  // namespace tq
