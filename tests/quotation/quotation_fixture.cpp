/*
 * Builds a temporary program folder with settings and a private copy of the pricing library, then
 * a context over fakes that points at them. Tests adjust the library if needed, call load() to
 * create the controller, and may then fill in a sample job.
 */
#include "quotation_fixture.h"

#include "platform/install_settings.h"
#include "platform/profile_file.h"
#include "sample_jobs.h"

#include <QFile>

namespace tarvex::testing {

namespace {

InstallSettings installSettingsIn(const TempProgramFolder& home)
{
    // load() takes no path, so the settings file has to be in the folder before it runs.
    QFile::copy(builtProgramFile(QStringLiteral("installation.ini")), home.file(InstallSettings::fileName()));
    return InstallSettings::load();
}

} // namespace

// home comes from a base class and dialogs is declared ahead of context, so both exist when the
// context is built; keep that member order.
QuotationFixture::QuotationFixture()
    : context({prompts, dialogs, registry, fileSystem, processes, windows, loader, [](const QUrl&) { return true; }},
              installSettingsIn(home))
{
    library = home.file(QStringLiteral("lib/DOReviZiri.mdb"));
    // QFile::copy does not create missing folders.
    QDir().mkpath(home.file(QStringLiteral("lib")));
    EXPECT_TRUE(QFile::copy(QStringLiteral(TARVEX_FACTORY_DB), library));
    // A copy keeps its source's permissions, so a read-only factory database would otherwise block
    // setLibraryOption from saving.
    QFile::setPermissions(library, QFile::ReadOwner | QFile::WriteOwner);
    context.startup.DbFolder = home.file(QStringLiteral("lib"));
    context.startup.DbPath = library;
    context.startup.EditState = QStringLiteral("9");
    context.startup.AutoPriceMode = true;
    context.quit = [] {};
}

QString QuotationFixture::setting(const QString& section, const QString& key) const
{
    return ProfileFile(home.file(QStringLiteral("CONFIG.ini"))).readString(section, key);
}

void QuotationFixture::setLibraryOption(Opt slot, const QString& value)
{
    PriceDb db;
    db.open(library, context.installation.databasePassword());
    OptionArray options;
    // Options are saved as one string, so the current ones are read first to keep the other fields
    // unchanged.
    db.LoadOptions(options);
    options.set(slot, value);
    db.SaveOptions(options.OptString);
}

QuotationController& QuotationFixture::load()
{
    quotation = std::make_unique<QuotationController>(context, shown, popups);
    // Both recorders are attached before Form_Load so that calls made during loading are captured
    // too.
    quotation->useResultPanels(results);
    quotation->useJobInputs(inputs);
    quotation->shell().Form_Load();
    return *quotation;
}

void QuotationFixture::fillPackagingJob()
{
    // Needs load() first; until then quotation is null.
    TarvexForm& f = quotation->form();
    f.strTxtYS[JobRow::Quantity].setText(samples::kPackagingQuantity);
    f.strTxtYSpS[SheetRow::Division].setText(samples::kPackagingDivision);
    f.strTxtYSpS[SheetRow::Ups].setText(samples::kPackagingUps);
    f.StrComCL[Material::Paper].setText(samples::kPackagingPaper);
    // The size as the window's list offers it.
    f.StrSeetGG[SheetSize::Paper].addItem(samples::kFullSheet);
    f.StrSeetGG[SheetSize::Paper].setListIndex(0);
    samples::setRow(f.strTxtSeet, samples::kBoxBoardRow);
    f.StrComYJ[JobCombo::Prepress].setText(QStringLiteral("不计"));
    f.StrComYJ[JobCombo::Proofing].setText(QStringLiteral("不计"));
}

} // namespace tarvex::testing
