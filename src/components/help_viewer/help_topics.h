#pragma once

#include <QString>
#include <array>

// The help topics, their files in the help folder, and the two guides.
namespace tarvex::helpViewer {

// The component's working state, kept while the component is loaded.
struct HelpState {
    QString HelpFolder; // the folder of the help files
    QString TopicKey;   // the topic to open first; empty for the style's first topic
    QString HelpStyle;  // "Book": the book topics and the product guide; else the imposition ones

    bool bookStyle() const { return HelpStyle == QLatin1String("Book"); }
};

struct Topic {
    const char16_t* caption;
    const char16_t* key;
    const char16_t* file;
};

constexpr int kTopicCount = 9;     // labels 0 to 8 open topics
constexpr int kGuideLabel = 9;     // label 9 opens the guide
constexpr int kFirstBookTopic = 5; // labels 5 to 8 sit on the book panel

const std::array<Topic, kTopicCount>& topics();
// The caption of label 0 to 9.
QString labelCaption(int label);

// The topic whose key is `key`, compared exactly; 0 for any other key.
int TopicIndex(const QString& key);

// The file of topic `index` in the help folder.
QString topicFile(const HelpState& state, int index);
// The guide of the state's style: the compiled guide when the folder holds it, else
// the HTML guide of the same name.
QString guideFile(const HelpState& state);

} // namespace tarvex::helpViewer
