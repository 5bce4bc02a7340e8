/*
 * Builds the program context on a fake machine and runs the book calculator against it. Call
 * load(), or separateBook() which does so, before anything that reaches form() or state(), because
 * both dereference book. Input goes in through control setters and raise(); results are read back
 * from the form, the state and the hand-over, which belongs to context and so outlives a reloaded
 * book.
 */
#pragma once

#include "book/book_calculator.h"
#include "context/program_context.h"
#include "platform/install_settings.h"
#include "support/fake_machine.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace tarvex::booktest {

// The book window's logic loaded over a fake machine, with helpers that act as the user.
class BookTest : public ::testing::Test, protected testing::FakeMachine {
  protected:
    BookTest()
        : context(
              {prompts, dialogs, registry, fileSystem, processes, windows, loader, [](const QUrl&) { return true; }},
              installSettings(home))
    {
        context.quit = [] {};
    }

    // Static because it runs while context is still being initialised; the settings file is copied
    // before load() reads it.
    static InstallSettings installSettings(const testing::TempProgramFolder& folder)
    {
        QFile::copy(testing::builtProgramFile(QStringLiteral("installation.ini")),
                    folder.file(InstallSettings::fileName()));
        return InstallSettings::load();
    }

    BookCalculator& load()
    {
        book = std::make_unique<BookCalculator>(context);
        book->hideWindow = [this] { ++hides; };
        book->Form_Load();
        return *book;
    }

  public:
    BookWindowForm& form() { return book->form(); }
    BookWindowState& state() { return book->state(); }
    BookHandOver& handOver() { return context.engine.bookHandOver; }

    // A label-button pressed and released over it.
    void press(FormControl& control)
    {
        book->raise(control, BookCalculator::UserEvent::MouseDown);
        book->raise(control, BookCalculator::UserEvent::MouseUp);
    }
    void calculate() { press(form().CmdTest); }
    void pickKai(const QString& kai)
    {
        form().ComCpKF.setListIndex(static_cast<int>(form().ComCpKF.items().indexOf(kai)));
        book->raise(form().ComCpKF, BookCalculator::UserEvent::Click);
    }
    // 16开 on 对开 sheets, cover imposed apart: the book the imposition cases share.
    void separateBook(const QString& innerPages)
    {
        load();
        form().Option1[Imposition::Separate].setValue(1);
        form().txtBookInput[InnerInput::Pages].setText(innerPages);
        // Drops prompts from loading and from the inputs above, so a test sees just those of its
        // own steps.
        prompts.clear();
    }
    QString caption(SolutionRow row)
    {
        // A hidden option reads as empty, so a caption left on it cannot pass for an offered
        // solution.
        return form().OptSel[row].isVisible() ? form().OptSel[row].caption() : QString();
    }

  protected:
    // Declared before context, whose initialiser uses it; book follows context and is therefore
    // destroyed first.
    testing::ScriptedDialogs dialogs;
    ProgramContext context;
    std::unique_ptr<BookCalculator> book;
    int hides = 0;
};

} // namespace tarvex::booktest
