// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessible.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaMethod>
#include <QPoint>
#include <QVariant>
#include <QWidget>

namespace {
const char* const kRole = "vorizi_accessibleRole";
const char* const kPress = "vorizi_accessiblePress";
const char* const kSelected = "vorizi_accessibleSelected";
const char* const kChecked = "vorizi_accessibleChecked";
const char* const kHidden = "vorizi_accessibleHidden";
const char* const kKey = "vorizi_accessibleKey";
const char* const kRows = "vorizi_accessibleRows";
const char* const kColumns = "vorizi_accessibleColumns";
const char* const kCell = "vorizi_accessibleCell"; // QPoint(column, row)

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
        return QKeySequence(
                   QKeyCombination(Qt::AltModifier, Qt::Key(caption[i + 1].toUpper().unicode())))
            .toString(QKeySequence::NativeText);
    }
    return {};
}

// The widget as its properties describe it; everything else as Qt tells any widget.
class TGameWidgetAccessible : public QAccessibleWidget
{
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
        if (const QVariant checked = widget()->property(kChecked); checked.isValid()) {
            state.checkable = true;
            state.checked = checked.toBool();
        }
        if (widget()->property(kHidden).toBool())
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Accelerator) {
            if (const QString key = widget()->property(kKey).toString(); !key.isEmpty())
                return key;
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

// A table whose cells are the children that carry a cell's place; the game's board.
class TGridAccessible : public TGameWidgetAccessible, public QAccessibleTableInterface
{
public:
    using TGameWidgetAccessible::TGameWidgetAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return TGameWidgetAccessible::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        for (QObject* child : widget()->children()) {
            auto* cell = qobject_cast<QWidget*>(child);
            if (cell && !cell->isHidden() &&
                cell->property(kCell).toPoint() == QPoint(column, row) &&
                cell->property(kCell).isValid())
                return QAccessible::queryAccessibleInterface(cell);
        }
        return nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int rowCount() const override { return widget()->property(kRows).toInt(); }
    int columnCount() const override { return widget()->property(kColumns).toInt(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// A pressable cell of such a table: a card.
class TCellAccessible : public TGameWidgetAccessible, public QAccessibleTableCellInterface
{
public:
    using TGameWidgetAccessible::TGameWidgetAccessible;

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return TGameWidgetAccessible::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return widget()->property(kCell).toPoint().x(); }
    int rowIndex() const override { return widget()->property(kCell).toPoint().y(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

QAccessibleInterface* GameWidgetFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kRole).isValid())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    switch (QAccessible::Role(widget->property(kRole).toInt())) {
    case QAccessible::Table:
        return new TGridAccessible(widget);
    case QAccessible::Cell:
        return new TCellAccessible(widget);
    default:
        return new TGameWidgetAccessible(widget);
    }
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

void SetAccessibleGrid(QWidget* table, int rows, int columns)
{
    table->setProperty(kRows, rows);
    table->setProperty(kColumns, columns);
    SetAccessibleRole(table, QAccessible::Table);
}

void SetAccessibleCell(QWidget* cell, int row, int column)
{
    cell->setProperty(kCell, QPoint(column, row));
    SetAccessiblePress(cell);
    SetAccessibleRole(cell, QAccessible::Cell);
}

void SetAccessiblePress(QWidget* widget)
{
    widget->setProperty(kPress, true);
}

void SetAccessibleKey(QWidget* widget, const QString& key)
{
    widget->setProperty(kKey, key);
}

namespace {
// Keeps a state in the widget's property and tells assistive technology when it changes.
void SetState(QWidget* widget, const char* property, bool value, QAccessible::State changed)
{
    const QVariant before = widget->property(property);
    widget->setProperty(property, value);
    if (before.isValid() && before.toBool() == value)
        return;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}
} // namespace

void SetAccessibleSelected(QWidget* widget, bool selected)
{
    QAccessible::State changed;
    changed.selected = true;
    SetState(widget, kSelected, selected, changed);
}

void SetAccessibleChecked(QWidget* widget, bool checked)
{
    QAccessible::State changed;
    changed.checked = true;
    SetState(widget, kChecked, checked, changed);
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
