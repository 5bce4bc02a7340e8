/*
 * Exercises the loader that finds components in a folder of plugin libraries and creates objects
 * from them by identifier. Identifiers come from plugin metadata, and a library is loaded when an
 * object is first created from it; the tests observe this in the process's memory map. Creation
 * hands back either an object with the requested interface or an error text for the user. A
 * factory registered under an identifier takes the place of the plugin.
 */
#include "counter_component/counter.h"
#include "platform/component_loader.h"
#include "support/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tarvex;

namespace {

// True when the process has the file mapped, that is, the library is loaded.
bool isMapped(const QString& file)
{
    // Linux lists the files mapped into the process here. The listing is read whole at once,
    // because files under /proc do not report a usable size.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    // The map holds paths as raw bytes, so the name is encoded the way the file system has it
    // before the search.
    return maps.readAll().contains(QFile::encodeName(file));
}

// A components folder with the test component, a file that only looks like a
// library and a text file.
class ComponentFolder : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_plugin = m_dir.filePath(QStringLiteral("Counter.so"));
        // A private copy per test gives the library a path of its own, so isMapped cannot be
        // misled by a copy that another test loaded.
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_COUNTER_COMPONENT), m_plugin));
        writeFile(QStringLiteral("Broken.so"), "this is no library");
        writeFile(QStringLiteral("readme.txt"), "components live here");
    }
    void writeFile(const QString& name, const QByteArray& content)
    {
        QFile f(m_dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

    QTemporaryDir m_dir;
    QString m_plugin;
    tarvex::testing::ScriptedPrompts m_prompts;
};

} // namespace

TEST_F(ComponentFolder, IdentifiersComeFromMetadataWithoutLoadingThePlugin)
{
    ComponentLoader loader(m_dir.path());
    EXPECT_EQ(loader.identifiers(), QStringList({QStringLiteral("Tarvex.Counter"), QStringLiteral("Tarvex.Plain"),
                                                 QStringLiteral("Tarvex.Refused")}));
    // The listing above must not have loaded the library; after create below it must be mapped,
    // which also proves that isMapped can find it.
    EXPECT_FALSE(isMapped(m_plugin));

    auto counter = loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts);
    ASSERT_TRUE(counter) << counter.error().toStdString();
    EXPECT_TRUE(isMapped(m_plugin));
}

TEST_F(ComponentFolder, ObjectsShareTheirPluginsStateAcrossObjectsAndLoaders)
{
    ComponentLoader loader(m_dir.path());
    auto first = loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts);
    ASSERT_TRUE(first) << first.error().toStdString();
    // Later values are compared with this one, so the test does not depend on where the plugin's
    // counter starts.
    const int start = first->increment();
    {
        auto second = loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts);
        ASSERT_TRUE(second);
        EXPECT_NE(first.object(), second.object()) << "one object per use";
        // Two distinct objects continue one count, so the counter belongs to the loaded library
        // and not to an object.
        EXPECT_EQ(second->increment(), start + 1);
    }
    // The plugin stays loaded after its objects and its loader are gone.
    ComponentLoader other(m_dir.path());
    auto third = other.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts);
    ASSERT_TRUE(third);
    // The third object comes from another loader on the same folder and still continues the count.
    EXPECT_EQ(third->increment(), start + 2);
}

TEST_F(ComponentFolder, EachObjectGetsTheCallersContext)
{
    ComponentLoader loader(m_dir.path());
    const QDate day(2024, 2, 29);
    auto counter = loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts, day);
    ASSERT_TRUE(counter);
    const ComponentContext context = counter->context();
    // Prompts and loader are compared by address: the component must receive the caller's own
    // objects.
    EXPECT_EQ(context.prompts, &m_prompts);
    EXPECT_EQ(context.loader, &loader);
    EXPECT_EQ(context.today, day);
}

TEST_F(ComponentFolder, FailuresAnswerTheIdentifier)
{
    ComponentLoader loader(m_dir.path());
    // Three stages can fail. The identifier may be unknown, and it is matched with upper and lower
    // case distinct; a file name such as Broken is no identifier. The component may be known but
    // make no object. Or an object is made that lacks the Counter interface.
    const std::pair<const char*, const char*> cases[] = {
        {"Tarvex.Missing", "找不到部件 Tarvex.Missing。"},
        {"Broken", "找不到部件 Broken。"},
        {"tarvex.counter", "找不到部件 tarvex.counter。"},
        {"Tarvex.Refused", "部件 Tarvex.Refused 无法创建对象。"},
        {"Tarvex.Plain", "部件 Tarvex.Plain 不提供所需的接口。"},
    };
    for (const auto& [identifier, error] : cases) {
        auto made = loader.create<Counter>(QString::fromUtf8(identifier), m_prompts);
        EXPECT_FALSE(made) << identifier;
        // On failure the result is false, holds no object and carries a message naming the
        // identifier exactly as asked for.
        EXPECT_EQ(made.object(), nullptr) << identifier;
        EXPECT_EQ(made.error(), QString::fromUtf8(error)) << identifier;
    }
    // A failure leaves the loader usable.
    EXPECT_TRUE(loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts));
}

TEST(ComponentLoader, MissingFolderOrUnloadablePluginFailsCleanly)
{
    QTemporaryDir dir;
    ComponentLoader nowhere(dir.filePath(QStringLiteral("no-such-folder")));
    tarvex::testing::ScriptedPrompts prompts;
    // A folder that does not exist counts as one without components; asking for one then gives the
    // ordinary not-found message.
    EXPECT_TRUE(nowhere.identifiers().isEmpty());
    EXPECT_EQ(nowhere.createObject(QStringLiteral("Selvane.iStarCls"), prompts).error,
              QStringLiteral("找不到部件 Selvane.iStarCls。"));

    // The plugin's file vanishes between reading its metadata and first use.
    const QString plugin = dir.filePath(QStringLiteral("Counter.so"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TARVEX_COUNTER_COMPONENT), plugin));
    ComponentLoader loader(dir.path());
    // This call makes the loader read the metadata while the file still exists. Without it the
    // removal below would lead to "not found" instead of a failed load.
    ASSERT_TRUE(loader.identifiers().contains(QStringLiteral("Tarvex.Counter")));
    ASSERT_TRUE(QFile::remove(plugin));
    const auto made = loader.createObject(QStringLiteral("Tarvex.Counter"), prompts);
    EXPECT_EQ(made.object, nullptr);
    EXPECT_TRUE(made.error.startsWith(QStringLiteral("部件 Tarvex.Counter 无法载入:"))) << made.error.toStdString();
    // The loader's own words are for the log only.
    EXPECT_FALSE(made.error.contains(QLatin1String("Counter.so"))) << made.error.toStdString();
}

namespace {

// Stands in for the plugin's counter. The two macros let Qt's meta-object system find the Counter
// interface on the object, and they are why the generated moc file is included at the end of this
// source.
class FakeCounter final : public QObject, public Counter {
    Q_OBJECT
    Q_INTERFACES(Counter)

  public:
    // The context is kept so that a test can see what the loader handed to the factory.
    explicit FakeCounter(const ComponentContext& context) : m_context(context) {}
    int increment() override { return 100; }
    ComponentContext context() const override { return m_context; }

  private:
    ComponentContext m_context;
};

} // namespace

TEST_F(ComponentFolder, RegisteredFactoryServesInPlaceOfThePlugin)
{
    ComponentLoader loader(m_dir.path());
    QString asked;
    // The folder's plugin offers the same identifier, so the registered factory has to win over
    // it.
    loader.registerFactory(QStringLiteral("Tarvex.Counter"), [&](const QString& identifier, const ComponentContext& c) {
        asked = identifier;
        return std::make_unique<FakeCounter>(c);
    });
    auto counter = loader.create<Counter>(QStringLiteral("Tarvex.Counter"), m_prompts);
    ASSERT_TRUE(counter);
    EXPECT_EQ(counter->increment(), 100);
    EXPECT_EQ(asked, QStringLiteral("Tarvex.Counter"));
    EXPECT_EQ(counter->context().loader, &loader);
    // The constant 100 shows which object answered; this shows that the plugin was not even loaded
    // along the way.
    EXPECT_FALSE(isMapped(m_plugin));
}

#include "component_loader_test.moc"
