/*
 * Builds the widgets for the kit options and binds each one to its field of KitOptions. Each
 * make…Control function creates a widget parented to `parent` and names it by its option's row. It
 * returns a KitOptionControl whose `read`, `show` and `onChange` lambdas capture raw pointers to
 * that widget. `read` copies the widget's state into the options, `show` puts the options back
 * into the widget, and `onChange` forwards the widget's own signals to the dialog's callback. Some
 * `read` lambdas depend on fields that an earlier control's `read` has already written (format,
 * paper, layout, rete), so the order in makeKitOptionControls matters. The one-file and guide
 * controls keep the user's choice in a shared bool while their box is disabled. The place
 * control's lambdas share a gazetteer, read once on first use, and the town last looked up.
 */
#include "app/gui/kit_option_controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QStringListModel>
#include <QVariant>

#include <cmath>
#include <memory>
#include <optional>

#include "app/latitude_text.h"
#include "app/place_setting.h"
#include "zones/zones.h"

#include "astronomy/sun.h"
#include "plates/solar_calendar.h"

namespace tq {
namespace {

// A combo box whose items carry the values of an enumeration.
template <typename Enum>
QComboBox* enumComboBox(QWidget* parent, std::initializer_list<std::pair<QString, Enum>> items)
{
    // Each item stores the enumerator as an int in its data, so that currentData and findData can
    // convert back and forth without registering the enum with QVariant. The items appear in the
    // order of the list.
    auto* box = new QComboBox(parent);
    for (const auto& [text, value] : items) box->addItem(text, QVariant::fromValue(static_cast<int>(value)));
    return box;
}

template <typename Enum>
Enum selectedValue(const QComboBox* box)
{
    // If no item is current, currentData is an invalid QVariant whose toInt gives 0, so the result
    // is the enumerator with value 0.
    return static_cast<Enum>(box->currentData().toInt());
}

template <typename Enum>
void selectValue(QComboBox* box, Enum value)
{
    // findData returns -1 when no item carries the value, and setCurrentIndex(-1) then leaves the
    // box with no selection.
    box->setCurrentIndex(box->findData(QVariant::fromValue(static_cast<int>(value))));
}

void connectComboBox(QComboBox* box, std::function<void()> changed)
{
    // Drops the index argument of the signal. Using the box as the context ends the connection
    // when the box is destroyed.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [changed = std::move(changed)] { changed(); });
}

// A language by its own name, as its speakers would look for it in a list.
const char* languageName(Language language)
{
    // Classic is not one language and has no name of its own, so it falls through to an empty
    // string. makeLanguageControl adds it separately under a translated label.
    switch (language) {
        case Language::en:
            return "English";
        case Language::de:
            return "Deutsch";
        case Language::fr:
            return "Fran\u00e7ais";
        case Language::es:
            return "Espa\u00f1ol";
        case Language::it:
            return "Italiano";
        case Language::nl:
            return "Nederlands";
        case Language::pt:
            return "Portugu\u00eas";
        case Language::classic:
            break;
    }
    return "";
}

}  // namespace

KitOptionControl makeFormatControl(QWidget* parent)
{
    // The format names are the same in every language, so they are not translated.
    QComboBox* box = enumComboBox<OutputFormat>(parent, {{QStringLiteral("PDF"), OutputFormat::pdf},
                                                         {QStringLiteral("SVG"), OutputFormat::svg},
                                                         {QStringLiteral("DXF"), OutputFormat::dxf}});
    box->setObjectName(QStringLiteral("format"));
    // The lambdas hold the raw box pointer. This works because the box lives as long as its
    // parent, and the returned control is used inside that parent.
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Format"),
            .widget = box,
            .read = [box](KitOptions& options) { options.format = selectedValue<OutputFormat>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.format); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeOneFileControl(QWidget* parent)
{
    auto* box = new QCheckBox(
        QCoreApplication::translate("tq::KitOptionControls", "Whole kit as one PDF file (tq_kit.pdf)"), parent);
    box->setObjectName(QStringLiteral("oneFile"));
    box->setToolTip(QCoreApplication::translate("tq::KitOptionControls",
                                                "All pages in one file instead of a file for each page; PDF only"));
    // The box as the user left it: SVG, which has no pages, clears and holds
    // it; PDF shows this choice again.
    auto chosen = std::make_shared<bool>(false);
    // Records the user's choice only while the box is enabled. With SVG, `show` disables the box
    // and then calls setChecked, and that programmatic toggle must not overwrite the remembered
    // choice.
    QObject::connect(box, &QCheckBox::toggled, box, [box, chosen](bool checked) {
        if (box->isEnabled()) *chosen = checked;
    });
    // `read` takes the remembered choice, not the box, so a run in SVG still carries the choice
    // that was made under PDF.
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "One file"),
            .widget = box,
            .read = [chosen](KitOptions& options) { options.oneFile = *chosen; },
            .show =
                [box, chosen](const KitOptions& options) {
                    *chosen = options.oneFile;
                    // The options' value is stored before setChecked: when the box is enabled, the
                    // resulting toggle writes the box state back into `chosen`; when it is
                    // disabled, `chosen` keeps options.oneFile.
                    box->setEnabled(options.format == OutputFormat::pdf);
                    // The box shows what writesOneFile makes of the options, so it can differ from
                    // `chosen` when the box is disabled.
                    box->setChecked(writesOneFile(options));
                },
            .onChange =
                [box](std::function<void()> changed) {
                    // toggled is emitted for programmatic setChecked calls too, so `show` can
                    // itself trigger `changed`.
                    QObject::connect(box, &QCheckBox::toggled, box, [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeHemisphereControl(QWidget* parent)
{
    // Unlike the format names, the hemisphere labels are translated.
    QComboBox* box = enumComboBox<Hemisphere>(
        parent, {{QCoreApplication::translate("tq::KitOptionControls", "North"), Hemisphere::north},
                 {QCoreApplication::translate("tq::KitOptionControls", "South"), Hemisphere::south}});
    box->setObjectName(QStringLiteral("hemisphere"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Hemisphere"),
            .widget = box,
            .read = [box](KitOptions& options) { options.hemisphere = selectedValue<Hemisphere>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.hemisphere); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeTwilightControl(QWidget* parent)
{
    // The label keeps its degree signs through translation; the value is simply the checked state.
    auto* box = new QCheckBox(QCoreApplication::translate("tq::KitOptionControls", "-6°, -12°, -18°"), parent);
    box->setObjectName(QStringLiteral("twilight"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Twilight"),
            .widget = box,
            .read = [box](KitOptions& options) { options.twilight = box->isChecked(); },
            .show = [box](const KitOptions& options) { box->setChecked(options.twilight); },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QCheckBox::toggled, box, [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeLanguageControl(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("language"));
    // Classic comes first, followed by the languages in the order of kLanguages.
    box->addItem(QCoreApplication::translate("tq::KitOptionControls", "classic (German, English, Latin)"),
                 QVariant::fromValue(static_cast<int>(Language::classic)));
    // Each language by its own name, whatever the dialog's language.
    for (const Language language : kLanguages)
        box->addItem(QString::fromUtf8(languageName(language)), QVariant::fromValue(static_cast<int>(language)));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Page language"),
            .widget = box,
            .read = [box](KitOptions& options) { options.language = selectedValue<Language>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.language); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makePaperControl(QWidget* parent)
{
    // Only A4 and US Letter are listed here; the larger named papers are offered by the custom
    // paper control.
    QComboBox* box =
        enumComboBox<Paper>(parent, {{QStringLiteral("A4"), Paper::a4}, {QStringLiteral("US Letter"), Paper::letter}});
    box->setObjectName(QStringLiteral("paper"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Paper"),
            .widget = box,
            .read = [box](KitOptions& options) { options.paper = selectedValue<Paper>(box); },
            .show =
                [box](const KitOptions& options) {
                    // For any other paper (a sheet paper or a custom size), the box is disabled
                    // and keeps its last item. Its `read` still writes that item, and the custom
                    // paper control's later `read` replaces it.
                    box->setEnabled(options.paper == Paper::a4 || options.paper == Paper::letter);
                    if (box->isEnabled()) selectValue(box, options.paper);
                },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeCustomPaperControl(QWidget* parent)
{
    // The larger named papers in its list; any size typed into it.
    auto* box = new QComboBox(parent);
    // NoInsert keeps typed sizes out of the item list, so the list stays the empty entry plus the
    // named sheet papers.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The empty first item stands for "use the paper above", matching an empty field in `read`.
    box->addItem(QString());
    for (const Paper paper : kSheetPapers) {
        QString name = QString::fromLatin1(paperName(paper));
        // Capitalises only the first letter of the name returned by paperName for display.
        name[0] = name[0].toUpper();
        box->addItem(name);
    }
    box->setObjectName(QStringLiteral("customPaper"));
    QLineEdit* field = box->lineEdit();
    field->setPlaceholderText(
        QCoreApplication::translate("tq::KitOptionControls", "width x height in mm, e.g. 600x400"));
    box->setToolTip(QCoreApplication::translate("tq::KitOptionControls",
                                                "A sheet of your own size, 100 to 3500 mm each side; empty: the paper "
                                                "above. The parts are placed on as many sheets as they need."));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Custom paper"),
            .widget = box,
            // An empty field leaves the paper above; a text that is no size
            // is a custom sheet of no size, which the dialog refuses.
            .read =
                [field](KitOptions& options) {
                    // The sheet is cleared on every read, so a size from an earlier read does not
                    // survive a blank field or a named paper.
                    options.customSheet = {};
                    // A blank field leaves options.paper as the paper control's `read` set it just
                    // before.
                    if (field->text().trimmed().isEmpty()) return;
                    // Set before parsing, so that text which does not parse still produces a
                    // custom paper, with the empty sheet that the dialog refuses.
                    options.paper = Paper::custom;
                    // A parsed text may name a sheet paper picked from the list or give a custom
                    // size; both its paper and its sheet are taken.
                    if (const std::optional<PaperChoice> choice = paperFromText(field->text().toStdString())) {
                        options.paper = choice->paper;
                        options.customSheet = choice->customSheet;
                    }
                },
            .show =
                [field](const KitOptions& options) {
                    // The text is rewritten only for papers the paper box cannot show, and for a
                    // custom sheet with a width. A custom paper of width 0 (unparsed text) keeps
                    // the user's text, and A4 or Letter leaves the field untouched.
                    if (options.paper != Paper::a4 && options.paper != Paper::letter &&
                        (options.paper != Paper::custom || options.customSheet.width > 0))
                        field->setText(QString::fromStdString(paperText(options)));
                },
            .onChange =
                [field](std::function<void()> changed) {
                    // textChanged also fires for setText in `show`, not only for typing.
                    QObject::connect(field, &QLineEdit::textChanged, field,
                                     [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeDiameterControl(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("diameter"));
    // The value below the smallest diameter stands for the kit's own size.
    box->setDecimals(1);
    // The range starts one below kMinimumDiameter; that lowest value shows the special text and
    // means no diameter of the user's.
    box->setRange(kMinimumDiameter - 1, kMaximumDiameter);
    box->setSingleStep(10);
    box->setSuffix(QStringLiteral(" mm"));
    // The kit's size is formatted with the default locale, one decimal place.
    box->setSpecialValueText(QCoreApplication::translate("tq::KitOptionControls", "kit size (%1 mm)")
                                 .arg(QLocale().toString(kKitDiameter, 'f', 1)));
    // Starts on the special value, so a new dialog uses the kit's own size.
    box->setValue(box->minimum());
    box->setToolTip(QCoreApplication::translate(
        "tq::KitOptionControls",
        "The diameter of the mater, 100 to 500 mm: every part is enlarged or reduced with it."));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Diameter"),
            .widget = box,
            .read =
                [box](KitOptions& options) {
                    options.diameter.reset();
                    // Any value above the minimum becomes the diameter; the special value leaves
                    // it empty.
                    if (box->value() != box->minimum()) options.diameter = box->value();
                },
            .show =
                [box](const KitOptions& options) {
                    // Only a diameter that is present is shown; an empty one leaves the box as it
                    // was.
                    if (options.diameter) box->setValue(*options.diameter);
                },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QDoubleSpinBox::valueChanged, box,
                                     [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeLayoutControl(QWidget* parent)
{
    QComboBox* box = enumComboBox<Layout>(
        parent, {{QCoreApplication::translate("tq::KitOptionControls", "classic"), Layout::classic},
                 {QCoreApplication::translate("tq::KitOptionControls", "revised"), Layout::revised}});
    box->setObjectName(QStringLiteral("layout"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Layout"),
            .widget = box,
            .read = [box](KitOptions& options) { options.layout = selectedValue<Layout>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.layout); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeGuideControl(QWidget* parent)
{
    auto* box = new QCheckBox(
        QCoreApplication::translate("tq::KitOptionControls", "Page on building and using the astrolabe"), parent);
    // Same pattern as the one-file box, but here the revised layout is what disables the box and
    // fixes its state.
    box->setObjectName(QStringLiteral("guide"));
    // The box as the user left it: the revised layout checks and holds it,
    // the classic layout shows this choice again.
    auto chosen = std::make_shared<bool>(false);
    // Records only user toggles made while the box is enabled, for the same reason as in the
    // one-file control.
    QObject::connect(box, &QCheckBox::toggled, box, [box, chosen](bool checked) {
        if (box->isEnabled()) *chosen = checked;
    });
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Guide"),
            .widget = box,
            .read = [chosen](KitOptions& options) { options.guide = *chosen; },
            .show =
                [box, chosen](const KitOptions& options) {
                    *chosen = options.guide;
                    box->setEnabled(options.layout != Layout::revised);
                    // hasGuide decides the check mark, while `chosen` keeps options.guide for when
                    // the classic layout re-enables the box.
                    box->setChecked(hasGuide(options));
                },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QCheckBox::toggled, box, [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeYearControl(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("year"));
    // The value below the first year stands for no year of the user's: the
    // mean calendar of the decade.
    box->setRange(kFirstSolarYear - 1, kLastSolarYear);
    box->setSpecialValueText(
        QCoreApplication::translate("tq::KitOptionControls", "Mean %1–%2").arg(kFirstDecadeYear).arg(kLastDecadeYear));
    // Starts on the mean calendar.
    box->setValue(box->minimum());
    box->setToolTip(QCoreApplication::translate("tq::KitOptionControls",
                                                "The year of the calendar ring and the examples (revised layout)"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Calendar year"),
            .widget = box,
            // The classic layout keeps its calendar: it takes no year.
            .read =
                [box](KitOptions& options) {
                    options.year.reset();
                    // options.layout must already have been read. With the classic layout, or with
                    // the special value, the year stays empty.
                    if (options.layout == Layout::revised && box->value() != box->minimum())
                        options.year = box->value();
                },
            .show =
                [box](const KitOptions& options) {
                    box->setEnabled(options.layout == Layout::revised);
                    // An empty year leaves the box on its current value.
                    if (options.year) box->setValue(*options.year);
                },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QSpinBox::valueChanged, box, [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeReteControl(QWidget* parent)
{
    QComboBox* box = enumComboBox<ReteStyle>(
        parent, {{QCoreApplication::translate("tq::KitOptionControls", "Star map on film"), ReteStyle::film},
                 {QCoreApplication::translate("tq::KitOptionControls", "To cut out"), ReteStyle::cutout}});
    box->setObjectName(QStringLiteral("rete"));
    // The tooltip describes the cut-out style only; the film style needs no explanation.
    box->setToolTip(QCoreApplication::translate(
        "tq::KitOptionControls", "Cut out: the rete as one openwork piece of card, with pointers on the bright stars"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Rete"),
            .widget = box,
            .read = [box](KitOptions& options) { options.rete = selectedValue<ReteStyle>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.rete); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeMinWidthControl(QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("minWidth"));
    // The box is limited to the range the cut-out rete accepts and starts on the default width.
    box->setRange(kLeastMinWidthMm, kGreatestMinWidthMm);
    box->setDecimals(1);
    box->setSingleStep(0.5);
    box->setSuffix(QStringLiteral(" mm"));
    box->setValue(kDefaultMinWidthMm);
    box->setToolTip(QCoreApplication::translate(
        "tq::KitOptionControls",
        "The narrowest part of the cut-out rete; only the last 2 mm of a pointer narrow towards its tip"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Minimum width"),
            .widget = box,
            // The film rete has no parts to be cut: it keeps the default.
            .read =
                [box](KitOptions& options) {
                    // A film rete always gets kDefaultMinWidthMm, whatever the box holds, so the
                    // value typed for cut-outs is kept only in the box.
                    options.minWidthMm = options.rete == ReteStyle::cutout ? box->value() : kDefaultMinWidthMm;
                },
            .show =
                [box](const KitOptions& options) {
                    box->setEnabled(options.rete == ReteStyle::cutout);
                    // The box is not set for a film rete, so a later switch to cut-out finds the
                    // user's earlier value still there.
                    if (options.rete == ReteStyle::cutout) box->setValue(options.minWidthMm);
                },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QDoubleSpinBox::valueChanged, box,
                                     [changed = std::move(changed)] { changed(); });
                }};
}

KitOptionControl makeCutterControl(QWidget* parent)
{
    auto* row = new QWidget(parent);

    auto* layout = new QHBoxLayout(row);
    // Zero margins align the three controls with the other rows.
    layout->setContentsMargins(0, 0, 0, 0);
    auto* laser = new QCheckBox(QCoreApplication::translate("tq::KitOptionControls", "Laser cutter"), row);
    laser->setObjectName(QStringLiteral("purpose"));
    laser->setToolTip(QCoreApplication::translate(
        "tq::KitOptionControls", "SVG in layers: cut (red), engrave (black), score (blue); DXF always is"));
    auto* outlines = new QCheckBox(QCoreApplication::translate("tq::KitOptionControls", "Texts as outlines"), row);
    outlines->setObjectName(QStringLiteral("textOutlines"));
    auto* kerf = new QDoubleSpinBox(row);
    kerf->setObjectName(QStringLiteral("kerf"));
    // The kerf runs from 0 to kMaxKerf in steps of 0.05 mm and is shown to two decimal places.
    kerf->setRange(0, kMaxKerf);
    kerf->setDecimals(2);
    kerf->setSingleStep(0.05);
    kerf->setSuffix(QStringLiteral(" mm"));
    kerf->setPrefix(QCoreApplication::translate("tq::KitOptionControls", "Kerf "));
    kerf->setToolTip(QCoreApplication::translate(
        "tq::KitOptionControls", "The laser's kerf (0.1–0.4 mm): the outlines are offset by half of it"));
    layout->addWidget(laser);
    layout->addWidget(outlines);
    layout->addWidget(kerf);
    // What only a cutter's file has is read only when the format makes one:
    // `read` must come after the format's.
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Cutting"),
            .widget = row,
            .read =
                [laser, outlines, kerf](KitOptions& options) {
                    // options.format must already have been read. Only SVG with the box checked
                    // gives the laser purpose; PDF, DXF and unchecked SVG give print.
                    options.purpose =
                        options.format == OutputFormat::svg && laser->isChecked() ? Purpose::laser : Purpose::print;
                    // Computed after the purpose, which it reads: text outlines need the laser
                    // purpose as well as the box.
                    options.textOutlines = options.purpose == Purpose::laser && outlines->isChecked();
                    // forCutter decides from the finished purpose and format whether the kerf
                    // applies; otherwise the kerf is 0.
                    options.kerf = forCutter(options) ? kerf->value() : 0.0;
                },
            .show =
                [laser, outlines, kerf](const KitOptions& options) {
                    laser->setEnabled(options.format == OutputFormat::svg);
                    // Only checks the box, never clears it: options with the print purpose leave
                    // the box as the user left it.
                    if (options.purpose == Purpose::laser) laser->setChecked(true);
                    // Reads the laser box after the previous line may have checked it, so both
                    // update in the same `show`.
                    outlines->setEnabled(options.format == OutputFormat::svg && laser->isChecked());
                    if (options.textOutlines) outlines->setChecked(true);
                    kerf->setEnabled(options.format == OutputFormat::dxf ||
                                     (options.format == OutputFormat::svg && laser->isChecked()));
                    // A kerf of 0, which `read` writes for files not meant for a cutter, does not
                    // reset the box; the user's value survives switching formats.
                    if (options.kerf > 0) kerf->setValue(options.kerf);
                },
            .onChange =
                [laser, outlines, kerf](std::function<void()> changed) {
                    // `changed` is copied into all three connections rather than moved, because
                    // each of them needs its own copy.
                    QObject::connect(laser, &QCheckBox::toggled, laser, [changed] { changed(); });
                    QObject::connect(outlines, &QCheckBox::toggled, outlines, [changed] { changed(); });
                    QObject::connect(kerf, &QDoubleSpinBox::valueChanged, kerf, [changed] { changed(); });
                }};
}

namespace {

constexpr std::size_t kSuggestedPlaces = 8;  // towns offered while a name is typed

// The gazetteer, read when it is first searched; none when it is not installed.
struct GazetteerSource {
    // `tried` ensures the file is read at most once, even if none is installed or the reading
    // fails; after that `get` keeps returning null.
    bool tried = false;
    std::optional<Gazetteer> gazetteer;
    const Gazetteer* get()
    {
        if (!tried) {
            tried = true;
            if (const std::optional<std::filesystem::path> path = defaultGazetteer()) {
                GazetteerReading reading = readGazetteerFile(*path);
                // A reading that reports a problem is discarded, which leaves the control without
                // a gazetteer, just as when none is installed.
                if (reading.problem.empty()) gazetteer = std::move(reading.gazetteer);
            }
        }
        // The pointer points into the optional, so it stays valid as long as the shared source is
        // alive.
        return gazetteer ? &*gazetteer : nullptr;
    }
};

QString longitudeText(double degrees)
{
    // Absolute value to four decimal places with a hemisphere letter: -0.1278 gives "0.1278W",
    // 8.55 gives "8.5500E", and 0 counts as east.
    return QStringLiteral("%1%2")
        .arg(std::fabs(degrees), 0, 'f', 4)
        .arg(degrees < 0 ? QLatin1Char('W') : QLatin1Char('E'));
}

}  // namespace

KitOptionControl makePlaceControl(QWidget* parent)
{
    auto* row = new QWidget(parent);
    // The town on a line of its own, the longitude and the zone below it.
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* byHand = new QHBoxLayout;
    auto* town = new QLineEdit(row);
    town->setObjectName(QStringLiteral("place"));
    town->setPlaceholderText(QCoreApplication::translate("tq::KitOptionControls", "Town, e.g. Zürich"));
    town->setClearButtonEnabled(true);
    auto* longitude = new QLineEdit(row);
    longitude->setObjectName(QStringLiteral("longitude"));
    longitude->setPlaceholderText(QCoreApplication::translate("tq::KitOptionControls", "Longitude: 8.55E"));
    auto* zone = new QLineEdit(row);
    zone->setObjectName(QStringLiteral("zone"));
    zone->setPlaceholderText(QCoreApplication::translate("tq::KitOptionControls", "Time zone: Europe/Zurich"));
    layout->addWidget(town);
    byHand->addWidget(longitude, 2);
    byHand->addWidget(zone, 3);
    layout->addLayout(byHand);

    auto* suggestions = new QStringListModel(row);
    auto* completer = new QCompleter(suggestions, town);
    // Unfiltered mode shows the model's list exactly as given, because suggestPlaces has already
    // done the matching against the typed text.
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    town->setCompleter(completer);

    auto source = std::make_shared<GazetteerSource>();
    // Only the name and latitude here drive change notices; the longitude and zone go into their
    // fields.
    auto chosen = std::make_shared<KitPlace>();  // the town picked: its name and latitude
    // A town is looked up when it is picked from the list or the field is
    // left: a name that means one town fills the longitude and the zone.
    auto changedTown = std::make_shared<std::function<void()>>([] {});
    const auto lookUp = [town, longitude, zone, source, chosen, changedTown] {
        // Starts empty, so a blank field, a missing gazetteer or a name that is ambiguous or
        // unknown resets the chosen town.
        KitPlace found;
        const Gazetteer* gazetteer = source->get();
        if (gazetteer && !town->text().trimmed().isEmpty()) {
            const PlaceLookup lookup = findPlace(*gazetteer, town->text().toStdString());
            if (lookup.chosen) {
                // When the lookup settles on one town, its first candidate is taken.
                const Place& place = lookup.candidates.front().place;
                found = {placeNameForPage(place.name), place.latitude, place.longitude, place.zone};
                // Overwrites whatever the user typed into the longitude and zone fields, and those
                // setText calls emit textChanged.
                longitude->setText(longitudeText(place.longitude));
                zone->setText(QString::fromStdString(place.zone));
                town->setToolTip(QString::fromStdString(describeCandidate(lookup.candidates.front())));
            } else {
                town->setToolTip(QCoreApplication::translate(
                    "tq::KitOptionControls", "No town of that name, or several: pick one from the list."));
            }
        }
        // The callback fires only when the name or latitude changes, so leaving the field again,
        // or the editingFinished that follows a pick, raises no second notice.
        if (found.name != chosen->name || found.latitude != chosen->latitude) {
            *chosen = found;
            (*changedTown)();
        }
    };
    // textEdited fires only on user typing, not on setText, so picking from the list does not
    // recompute the suggestions.
    QObject::connect(town, &QLineEdit::textEdited, town, [town, source, suggestions, completer] {
        QStringList list;
        if (const Gazetteer* gazetteer = source->get())
            for (const PlaceCandidate& candidate :
                 suggestPlaces(*gazetteer, town->text().toStdString(), kSuggestedPlaces))
                list.append(QString::fromStdString(candidate.typeAs));
        suggestions->setStringList(list);
        // The popup opens only when there is something to offer.
        if (!list.isEmpty()) completer->complete();
    });
    QObject::connect(completer, qOverload<const QString&>(&QCompleter::activated), town,
                     [town, lookUp](const QString& text) {
                         // The picked text is put into the field and looked up at once, instead of
                         // waiting for the field to lose focus.
                         town->setText(text);
                         lookUp();
                     });
    QObject::connect(town, &QLineEdit::editingFinished, town, lookUp);

    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Place"),
            .widget = row,
            // The classic layout draws only the place's latitude: the
            // longitude and the zone, which set the revised layout's clock,
            // are kept as typed but not read.
            .read =
                [chosen, longitude, zone](KitOptions& options) {
                    // The name and latitude come from the last lookup, not from the field, so a
                    // typed name that was never resolved gives an empty place.
                    options.place = KitPlace{.name = chosen->name, .latitude = chosen->latitude};
                    if (options.layout != Layout::revised) return;
                    // options.layout must already have been read. The longitude is whatever
                    // parseLongitude makes of the trimmed text.
                    options.place.longitude = parseLongitude(longitude->text().trimmed().toStdString());
                    const ZoneReading reading = readZone(zone->text().trimmed().toStdString());
                    // A zone name that readZone finds no rules for is dropped, which leaves the
                    // place's zone at its default.
                    if (reading.rules) options.place.zone = reading.name;
                },
            .show =
                [longitude, zone](const KitOptions& options) {
                    // Only enabling changes; the fields keep their text, which `read` ignores for
                    // the classic layout.
                    longitude->setEnabled(options.layout == Layout::revised);
                    zone->setEnabled(options.layout == Layout::revised);
                },
            .onChange =
                [longitude, zone, changedTown](std::function<void()> changed) {
                    *changedTown = changed;
                    QObject::connect(longitude, &QLineEdit::textChanged, longitude, [changed] { changed(); });
                    QObject::connect(zone, &QLineEdit::textChanged, zone, [changed] { changed(); });
                }};
}

std::vector<KitOptionControl> makeKitOptionControls(QWidget* parent)
{
    // The list order sets both the order of the dialog's rows and the order in which the dependent
    // `read` lambdas must run.
    std::vector<KitOptionControl> controls;
    controls.push_back(makeFormatControl(parent));
    controls.push_back(makeOneFileControl(parent));
    controls.push_back(makeCutterControl(parent));  // after the format, which it reads
    controls.push_back(makeHemisphereControl(parent));
    controls.push_back(makeTwilightControl(parent));
    controls.push_back(makeLanguageControl(parent));
    controls.push_back(makePaperControl(parent));
    controls.push_back(makeCustomPaperControl(parent));  // after the paper, which it overrides
    controls.push_back(makeDiameterControl(parent));
    controls.push_back(makeLayoutControl(parent));
    // The guide's `show` reads the layout but its `read` does not, so its place after the layout
    // matters only for the row order.
    controls.push_back(makeGuideControl(parent));
    controls.push_back(makeYearControl(parent));  // after the layout, which it reads
    controls.push_back(makeReteControl(parent));
    controls.push_back(makeMinWidthControl(parent));  // after the rete, which it reads
    controls.push_back(makePlaceControl(parent));     // after the layout, which it reads
    return controls;
}

}  // namespace tq
