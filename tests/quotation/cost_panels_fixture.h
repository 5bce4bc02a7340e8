#pragma once

#include "quotation/cost_panels.h"
#include "quotation/job_input_panel.h"
#include "quotation_fixture.h"
#include "sample_jobs.h"

#include <QStringList>
#include <memory>

namespace tarvex::testing {

// The quotation window's logic with its own cost panels, over the factory pricing library.
class CostPanelsFixture : public QuotationFixture {
  protected:
    // The window loaded, with the cost panels it makes for itself.
    QuotationController& open()
    {
        quotation = std::make_unique<QuotationController>(context, shown, popups);
        quotation->useJobInputs(inputs);
        quotation->shell().Form_Load();
        return *quotation;
    }
    // The window loaded with its own job inputs (material lists, sheet format, options) in place of
    // the recording ones.
    QuotationController& openWithJobInputs()
    {
        quotation.reset();
        jobInputs.reset();
        quotation = std::make_unique<QuotationController>(context, shown, popups);
        jobInputs = std::make_unique<JobInputPanel>(*quotation);
        quotation->useJobInputs(*jobInputs);
        quotation->shell().Form_Load();
        return *quotation;
    }
    TarvexForm& f() { return quotation->form(); }
    CostPanels& panels() { return quotation->costPanels(); }
    CostPanel& panel(CostCategory category) { return panels().panel(category); }
    // Done pressed and released after a change of the job.
    void calculate()
    {
        quotation->shell().MarkChanged();
        quotation->shell().LabInputOK_MouseDown();
        quotation->shell().LabInputOK_MouseUp();
    }
    // The packaging job of the fixture opened and priced.
    void quotePackagingJob()
    {
        open();
        fillPackagingJob();
        calculate();
    }
    // The sample packaging job whole: laminated, foiled, embossed, varnished, die-cut and glued,
    // designed and press-proofed.
    void fillFullPackagingJob()
    {
        fillPackagingJob();
        samples::fillPackagingJob(f());
    }
    // Row `row` of a panel as "caption|quantity|unit|unit price|amount".
    QString row(CostCategory category, int row)
    {
        const PanelRows& r = panel(category).rows();
        return QStringList{r.Che.at(row).caption(), r.A.at(row).text(), r.B.at(row).text(), r.C.at(row).text(),
                           r.D.at(row).text()}
            .join(u'|');
    }
    QStringList captions(CostCategory category)
    {
        QStringList list;
        const PanelRows& r = panel(category).rows();
        for (int i = 0; i < r.Che.size(); ++i)
            list << r.Che.at(i).caption();
        return list;
    }
    // The index of the first row with that caption, -1 when none.
    int rowOf(CostCategory category, const QString& caption) { return int(captions(category).indexOf(caption)); }

    std::unique_ptr<JobInputPanel> jobInputs;
};

} // namespace tarvex::testing
