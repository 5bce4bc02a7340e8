#pragma once

#include "engine/fixed_lists.h"
#include "engine/quote_form.h"
#include "pricing/option_array.h"
#include "sample_jobs.h"

#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvex::testing {

using samples::setRow;

// A settings row with the factory's default press and the given fields overridden.
inline OptionArray optionsWith(std::initializer_list<std::pair<Opt, QString>> fields = {})
{
    QStringList arr;
    for (int i = 0; i < OptionArray::kFieldCount; ++i)
        arr << QStringLiteral("yes");
    OptionArray options;
    options.setFromString(arr.join(QLatin1Char('^')));
    options.set(Opt::DefaultPress, QStringLiteral("对开机-四色机"));
    for (const auto& [slot, value] : fields)
        options.set(slot, value);
    return options;
}

// Every change the engine makes, in order, as "objectName:property".
class RecordingObserver final : public QuoteFormObserver {
  public:
    void controlChanged(FormControl& control, ControlProperty property) override
    {
        changes.push_back({control.objectName(), property});
    }
    bool saw(const QString& objectName, ControlProperty property) const
    {
        for (const auto& c : changes)
            if (c.first == objectName && c.second == property) return true;
        return false;
    }
    std::vector<std::pair<QString, ControlProperty>> changes;
};

// The window as it stands after loading: design-time state plus the fixed lists.
struct LoadedForm {
    explicit LoadedForm(const OptionArray& opts = optionsWith()) : options(opts)
    {
        jobLists::InitCombos(form, options);
        jobLists::InitVarnish(form, 10);
    }
    OptionArray options;
    QuoteForm form;
};

} // namespace tarvex::testing
