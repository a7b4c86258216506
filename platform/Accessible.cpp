#include "platform/Accessible.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaMethod>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kRole = "vorizi_accessibleRole";
const char* const kPress = "vorizi_accessiblePress";
const char* const kSelected = "vorizi_accessibleSelected";
const char* const kHidden = "vorizi_accessibleHidden";

// The character after a single '&' of a caption, as a push button takes its Alt key.
QString Mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(caption[i + 1].toUpper().unicode())))
            .toString(QKeySequence::NativeText);
    }
    return {};
}

// The widget as its properties describe it; everything else as Qt tells any widget.
class TGameWidgetAccessible : public QAccessibleWidget {
public:
    explicit TGameWidgetAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Role(widget->property(kRole).toInt()))
    {
        // Not while the widget is being taken down and is a plain QWidget again.
        if (widget->property(kPress).toBool() &&
            widget->metaObject()->indexOfSignal("Clicked()") >= 0)
            addControllingSignal(QStringLiteral("Clicked()"));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant selected = widget()->property(kSelected);
        if (selected.isValid()) {
            state.selectable = true;
            state.selected = selected.toBool();
        }
        if (widget()->property(kHidden).toBool())
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator) {
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                return Mnemonic(label->text());
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->property(kPress).toBool())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && widget()->property(kPress).toBool() &&
            widget()->isEnabled()) {
            QMetaObject::invokeMethod(widget(), "Clicked", Qt::QueuedConnection);
            return;
        }
        QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction()) {
            const QString key = text(QAccessible::Accelerator);
            if (!key.isEmpty())
                return {key};
        }
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

QAccessibleInterface* GameWidgetFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kRole).isValid())
        return nullptr;
    return new TGameWidgetAccessible(static_cast<QWidget*>(object));
}

void InstallFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(GameWidgetFactory);
        return true;
    }();
    (void)installed;
}
} // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    InstallFactoryOnce();
    widget->setProperty(kRole, int(role));
    // Qt may already have described the widget as its class while it was being made; that
    // description is dropped, so that the next one asks the factory.
    if (QAccessibleInterface* told = QAccessible::queryAccessibleInterface(widget);
        told && told->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(told));
}

void SetAccessiblePress(QWidget* widget)
{
    widget->setProperty(kPress, true);
}

void SetAccessibleSelected(QWidget* widget, bool selected)
{
    const QVariant before = widget->property(kSelected);
    widget->setProperty(kSelected, selected);
    if (before.isValid() && before.toBool() == selected)
        return;
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void HideFromAccessibility(QWidget* widget)
{
    if (!widget->property(kRole).isValid())
        SetAccessibleRole(widget, QAccessible::StaticText);
    widget->setProperty(kHidden, true);
}

TAnnouncer::TAnnouncer(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    SetAccessibleRole(this, QAccessible::StatusBar);
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
}

void TAnnouncer::Announce(const QString& text)
{
    setText(text);
    // Cleared first, so that the same words again are still a change a screen reader hears.
    setAccessibleName(QString());
    setAccessibleName(text);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit Announced(text);
}
