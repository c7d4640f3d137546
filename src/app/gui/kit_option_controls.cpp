#include "app/gui/kit_option_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

namespace tq {
namespace {

// A combo box whose items carry the values of an enumeration.
template <typename Enum>
QComboBox* enumComboBox(QWidget* parent, std::initializer_list<std::pair<QString, Enum>> items)
{
    auto* box = new QComboBox(parent);
    for (const auto& [text, value] : items) box->addItem(text, QVariant::fromValue(static_cast<int>(value)));
    return box;
}

template <typename Enum>
Enum selectedValue(const QComboBox* box)
{
    return static_cast<Enum>(box->currentData().toInt());
}

template <typename Enum>
void selectValue(QComboBox* box, Enum value)
{
    box->setCurrentIndex(box->findData(QVariant::fromValue(static_cast<int>(value))));
}

void connectComboBox(QComboBox* box, std::function<void()> changed)
{
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [changed = std::move(changed)] { changed(); });
}

}  // namespace

KitOptionControl makeFormatControl(QWidget* parent)
{
    QComboBox* box = enumComboBox<OutputFormat>(
        parent, {{QStringLiteral("PDF"), OutputFormat::pdf}, {QStringLiteral("SVG"), OutputFormat::svg}});
    box->setObjectName(QStringLiteral("format"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Format"),
            .widget = box,
            .read = [box](KitOptions& options) { options.format = selectedValue<OutputFormat>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.format); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeHemisphereControl(QWidget* parent)
{
    QComboBox* box = enumComboBox<Hemisphere>(
        parent, {{QCoreApplication::translate("tq::KitOptionControls", "Nord"), Hemisphere::north},
                 {QCoreApplication::translate("tq::KitOptionControls", "S\u00fcd"), Hemisphere::south}});
    box->setObjectName(QStringLiteral("hemisphere"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "Halbkugel"),
            .widget = box,
            .read = [box](KitOptions& options) { options.hemisphere = selectedValue<Hemisphere>(box); },
            .show = [box](const KitOptions& options) { selectValue(box, options.hemisphere); },
            .onChange = [box](std::function<void()> changed) { connectComboBox(box, std::move(changed)); }};
}

KitOptionControl makeTwilightControl(QWidget* parent)
{
    auto* box =
        new QCheckBox(QCoreApplication::translate("tq::KitOptionControls", "-6\u00b0, -12\u00b0, -18\u00b0"), parent);
    box->setObjectName(QStringLiteral("twilight"));
    return {.label = QCoreApplication::translate("tq::KitOptionControls", "D\u00e4mmerung"),
            .widget = box,
            .read = [box](KitOptions& options) { options.twilight = box->isChecked(); },
            .show = [box](const KitOptions& options) { box->setChecked(options.twilight); },
            .onChange =
                [box](std::function<void()> changed) {
                    QObject::connect(box, &QCheckBox::toggled, box, [changed = std::move(changed)] { changed(); });
                }};
}

std::vector<KitOptionControl> makeKitOptionControls(QWidget* parent)
{
    std::vector<KitOptionControl> controls;
    controls.push_back(makeFormatControl(parent));
    controls.push_back(makeHemisphereControl(parent));
    controls.push_back(makeTwilightControl(parent));
    return controls;
}

}  // namespace tq
