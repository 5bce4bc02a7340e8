#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <utility>

namespace tarvex {

// The 25 slots of the pricing rules, in the column order of the settings row A_Opt_QZ.
// "yes"/"No" switches unless said otherwise.
enum class Opt {
    EffectiveDate,           // date of the last save
    FilmIncluded,            // laminating film included in the lamination price
    CorrugatedIncluded,      // corrugated board included in the mounting price
    FoilIncluded,            // foil and its forme included in the foil-stamping price
    EmbossingFormeIncluded,  // embossing forme included in the embossing price
    TextureFormeIncluded,    // texture forme included in the texture price
    ReliefFormeIncluded,     // relief forme included in the relief price
    LaminationPerArea,       // lamination by square metre ("yes") or by sheet size ("No")
    TexturePerArea,          // texture and relief by item and area ("yes") or by sheet size ("No")
    VarnishPerArea,          // varnish and polish by item and area ("yes") or by sheet size ("No")
    StartupIncludesPlates,   // no plates charged while the start-up fee applies
    StartupIncludesFilms,    // no films charged while the start-up fee applies
    MachineGluing,           // boxes glued by machine by default
    YellowWarning,           // yellow warning near or below cost
    TaxRule,                 // business-tax rule "A", "B" or "Null"
    PrintScheme,             // printing fee scheme "A", "B" or "C"
    StartupIncludesPrinting, // printing included in the start-up fee under scheme "C"
    PaperFeePercent,         // paper management fee, percent
    TaxRatePercent,          // business tax rate, percent ("0": no tax)
    OrangeThreshold,         // orange warning, margin percent
    GreenThreshold,          // green hint, margin percent
    DefaultPress,            // "press size-colour class", such as "对开机-四色机"
    StartupUnit,             // unit of the start-up threshold: "Seet", "QyZ", "QsY" or "Null"
    FoilPerArea,             // foil stamping and embossing by item and area ("yes") or by sheet size ("No")
    CuttingFree,             // cutting not charged ("yes")
};

// The default of every slot but the date, which is today's.
inline constexpr std::array<std::pair<Opt, QStringView>, 24> kOptionDefaults{{
    {Opt::FilmIncluded, u"yes"},
    {Opt::CorrugatedIncluded, u"yes"},
    {Opt::FoilIncluded, u"No"},
    {Opt::EmbossingFormeIncluded, u"No"},
    {Opt::TextureFormeIncluded, u"yes"},
    {Opt::ReliefFormeIncluded, u"yes"},
    {Opt::LaminationPerArea, u"yes"},
    {Opt::TexturePerArea, u"yes"},
    {Opt::VarnishPerArea, u"yes"},
    {Opt::StartupIncludesPlates, u"yes"},
    {Opt::StartupIncludesFilms, u"yes"},
    {Opt::MachineGluing, u"yes"},
    {Opt::YellowWarning, u"yes"},
    {Opt::TaxRule, u"A"},
    {Opt::PrintScheme, u"C"},
    {Opt::StartupIncludesPrinting, u"yes"},
    {Opt::PaperFeePercent, u"15"},
    {Opt::TaxRatePercent, u"17"},
    {Opt::OrangeThreshold, u"15"},
    {Opt::GreenThreshold, u"50"},
    {Opt::DefaultPress, u"对开机-四色机"},
    {Opt::StartupUnit, u"No"},
    {Opt::FoilPerArea, u"No"},
    {Opt::CuttingFree, u"No"},
}};

// The pricing rules as loaded from the settings row A_Opt_QZ: the settings string
// (25 fields joined by "^") and the option array split from it, read by slot.
// Empty until the first successful load.
struct OptionArray {
    static constexpr int kFieldCount = 25;

    QString OptString;
    QStringList OptArr;

    bool isLoaded() const { return OptArr.size() >= kFieldCount; }
    // The slot's text, or the empty text when the array holds no such field.
    QString operator[](Opt slot) const { return OptArr.value(static_cast<int>(slot)); }
    // True when the switch reads "yes" exactly, as every rule compares it.
    bool isYes(Opt slot) const { return (*this)[slot] == QLatin1String("yes"); }
    // True when the switch reads "No" exactly; a slot that is neither is neither.
    bool isNo(Opt slot) const { return (*this)[slot] == QLatin1String("No"); }

    // Changes one slot; the settings string follows.
    void set(Opt slot, const QString& value)
    {
        const int index = static_cast<int>(slot);
        while (OptArr.size() <= index)
            OptArr.append(QString());
        OptArr[index] = value;
        OptString = OptArr.join(QLatin1Char('^'));
    }

    void setFromString(const QString& settings)
    {
        OptString = settings;
        OptArr = settings.split(QLatin1Char('^'));
    }
    void clear()
    {
        OptString.clear();
        OptArr.clear();
    }
};

static_assert(static_cast<int>(Opt::CuttingFree) + 1 == OptionArray::kFieldCount);

} // namespace tarvex
