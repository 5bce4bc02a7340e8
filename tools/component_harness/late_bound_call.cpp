/*
 * Lists and calls an object's invokable methods by name at run time through Qt's meta-object. A
 * call picks the method by name and argument count, converts the arguments to its parameter types,
 * invokes it and hands the values back. A failed match or conversion returns an error status
 * before anything is invoked.
 */
#include "late_bound_call.h"

#include <QMetaMethod>
#include <QObject>
#include <array>

namespace tarvex::lateBound {

QStringList members(const QObject& object)
{
    const QMetaObject* meta = object.metaObject();
    QStringList names;
    // Starts at the class's own methods, so inherited ones are left out.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Method) continue;
        const QString name = QString::fromLatin1(method.name());
        // A default argument makes moc list f(int, int = 0) twice in a row.
        if (names.isEmpty() || names.last() != name) names << name;
    }
    return names;
}

ComponentStatus call(QObject& object, const QByteArray& member, QVariantList& arguments)
{
    const QMetaObject* meta = object.metaObject();
    int found = -1;
    for (int index = meta->methodOffset(); index < meta->methodCount() && found < 0; ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Method && method.name() == member &&
            method.parameterCount() == arguments.size())
            found = index;
    }
    if (found < 0) return ComponentStatus::error(QStringLiteral("对象不支持该属性或方法"));
    const QMetaMethod method = meta->method(found);

    constexpr int kMostArguments = 10;
    if (arguments.size() > kMostArguments) return ComponentStatus::error(QStringLiteral("参数个数不对"));
    // A copy, so that a failed conversion leaves the caller's arguments as they were.
    QVariantList values = arguments;
    std::array<void*, kMostArguments + 1> argv{};
    for (int index = 0; index < values.size(); ++index) {
        QMetaType type = method.parameterMetaType(index);
        if (!type.isValid()) {
            // A by-reference parameter is known by its name only: the type without the "&".
            QByteArray name = method.parameterTypes().at(index);
            if (name.endsWith('&')) name.chop(1);
            type = QMetaType::fromName(name);
        }
        QVariant& value = values[index];
        if (value.metaType() != type && !value.convert(type))
            return ComponentStatus::error(QStringLiteral("类型不匹配"));
        // Slot 0 is for the return value, so argument 0 goes to slot 1.
        argv[index + 1] = value.data();
    }
    ComponentStatus status;
    // Any other return type leaves slot 0 null: the result is dropped and the default status
    // returned.
    if (method.returnMetaType() == QMetaType::fromType<ComponentStatus>()) argv[0] = &status;
    QMetaObject::metacall(&object, QMetaObject::InvokeMetaMethod, found, argv.data());
    // By-reference parameters wrote into these values.
    arguments = values;
    return status;
}

} // namespace tarvex::lateBound
