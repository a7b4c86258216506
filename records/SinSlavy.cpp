// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SinSlavy.h"

#include "dialogs/AnoNep.h"
#include "look/Themes.h"
#include "platform/Accessible.h"
#include "platform/ErrorGuard.h"
#include "platform/Image.h"
#include "platform/Language.h"
#include "platform/PanelButton.h"
#include "settings/Levels.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace {

// A cell that sorts by its number rather than by the text it shows.
class TNumberItem : public QTableWidgetItem
{
public:
    TNumberItem(const QString& text, double key) : QTableWidgetItem(text)
    {
        setData(Qt::UserRole, key);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return data(Qt::UserRole).toDouble() < other.data(Qt::UserRole).toDouble();
    }
};

class TNameItem : public QTableWidgetItem
{
public:
    explicit TNameItem(const QString& text) : QTableWidgetItem(text)
    {
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override
    {
        return QString::localeAwareCompare(text(), other.text()) < 0;
    }
};

// In the way of writing of the language the game speaks ("2,5" in Czech and Slovak, "2.5" in
// English), whatever the desktop's number format.
QString Decimal(double value)
{
    return QLocale(CurrentLanguage()).toString(value, 'f', 1);
}

QString Percent(double share)
{
    return QCoreApplication::translate("Records", "%1 %").arg(qRound(100.0 * share));
}

QTableWidget* MakeTable(QWidget* parent, const QString& name, const QStringList& headers,
                        const QRect& area)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(name);
    table->setGeometry(area);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setFont(DialogFont());
    table->horizontalHeader()->setFont(DialogFont());
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(DialogFont()).height() + 6);
    table->sortByColumn(0, Qt::AscendingOrder);
    return table;
}

constexpr int kNameColumn = 0;
constexpr int kIdRole = Qt::UserRole + 1;

} // namespace

TForgottenChart::TForgottenChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Graf"));
    setAccessibleName(
        QCoreApplication::translate("Records", "Zapomenuté chyby v posledních hrách"));
    SetAccessibleRole(this, QAccessible::Chart);
    SetValues({});
}

void TForgottenChart::SetValues(std::vector<int> values)
{
    values_ = std::move(values);
    QStringList numbers;
    for (int value : values_)
        numbers << QString::number(value);
    // What the bars show, for whoever cannot see them.
    setAccessibleDescription(
        numbers.isEmpty()
            ? QCoreApplication::translate("Records", "Žádné hry")
            : QCoreApplication::translate("Records", "Od nejstarší hry: %1")
                  .arg(numbers.join(QStringLiteral(", "))));
    update();
}

void TForgottenChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(frame, 4, 4);
    if (values_.empty())
        return;
    const int most = std::max(1, *std::max_element(values_.begin(), values_.end()));
    painter.setFont(DialogFont());
    const QFontMetrics metrics(painter.font());
    const int labelWidth = metrics.horizontalAdvance(QString::number(most)) + 6;
    const QRectF plot = QRectF(rect()).adjusted(labelWidth + 4, 8, -8, -8);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRectF(2, plot.top() - 6, labelWidth, 14), Qt::AlignRight,
                     QString::number(most));
    painter.drawText(QRectF(2, plot.bottom() - 8, labelWidth, 14), Qt::AlignRight,
                     QStringLiteral("0"));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const double slot = plot.width() / TSinSlavyF::kChartGames;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 90, 40));
    for (size_t i = 0; i < values_.size(); ++i) {
        const double height = plot.height() * values_[i] / most;
        painter.drawRect(QRectF(plot.left() + slot * double(i) + slot * 0.15,
                                plot.bottom() - height, slot * 0.7, height));
    }
}

TSinSlavyF::TSinSlavyF(TRecordStore& store, const QImage& background, QWidget* parent)
    : TThemedDialog(parent, QStringLiteral("SinSlavyF"),
                    QCoreApplication::translate("Records", "Síň slávy"), QSize(720, 430),
                    QStringLiteral("Panel"), QStringLiteral("Image1")),
      store_(store), background_(background)
{
    QWidget* ground = Ground();
    QFont title = DialogFont();
    title.setPixelSize(16);
    title.setBold(true);
    lblNadpis = new QLabel(QCoreApplication::translate("Records", "Síň slávy"), ground);
    lblNadpis->setObjectName(QStringLiteral("lblNadpis"));
    lblNadpis->setFont(title);
    lblNadpis->setGeometry(16, 8, 688, 24);

    tblHraci = MakeTable(ground, QStringLiteral("tblHraci"),
                         {QCoreApplication::translate("Records", "Hráč"),
                          QCoreApplication::translate("Records", "Her"),
                          QCoreApplication::translate("Records", "Výher"),
                          QCoreApplication::translate("Records", "Úspěšnost"),
                          QCoreApplication::translate("Records", "Párů na hru"),
                          QCoreApplication::translate("Records", "Zapomenuto na hru"),
                          QCoreApplication::translate("Records", "Nejlepší hra")},
                         QRect(16, 36, 688, 170));
    // The names take what the figures leave.
    tblHraci->horizontalHeader()->setStretchLastSection(false);
    tblHraci->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    tblHraci->setAccessibleName(QCoreApplication::translate("Records", "Hráči"));
    tblHraci->setSortingEnabled(true);

    QFont bold = DialogFont();
    bold.setBold(true);
    lblProtiPC = new QLabel(ground);
    lblProtiPC->setObjectName(QStringLiteral("lblProtiPC"));
    lblProtiPC->setTextFormat(Qt::PlainText);
    lblProtiPC->setWordWrap(true);
    lblProtiPC->setFont(bold);
    lblProtiPC->setGeometry(16, 210, 688, 30);
    lblProtiPC->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblGraf = new QLabel(
        QCoreApplication::translate("Records", "Zapomenuté chyby v posledních 30 hrách"), ground);
    lblGraf->setObjectName(QStringLiteral("lblGraf"));
    lblGraf->setFont(bold);
    lblGraf->setGeometry(16, 244, 300, 18);
    Graf = new TForgottenChart(ground);
    Graf->setGeometry(16, 264, 300, 118);

    tblUrovne = MakeTable(ground, QStringLiteral("tblUrovne"),
                          {QCoreApplication::translate("Records", "Úroveň počítače"),
                           QCoreApplication::translate("Records", "Her"),
                           QCoreApplication::translate("Records", "Lidé vyhráli")},
                          QRect(328, 244, 376, 138));
    tblUrovne->setAccessibleName(QCoreApplication::translate("Records", "Úrovně počítače"));
    tblUrovne->setSortingEnabled(true);

    pnlSmazat = AddPanelButton(QStringLiteral("pnlSmazat"),
                               QCoreApplication::translate("Records", "Smazat hráče"),
                               QRect(16, 394, 110, 25));
    pnlZpet =
        AddPanelButton(QStringLiteral("pnlZpet"), QCoreApplication::translate("Records", "Zpět"),
                       QRect(614, 394, 90, 25));
    btnSmazat = AddPushButton(
        QStringLiteral("btnSmazat"), QCoreApplication::translate("Records", "&Smazat hráče"),
        QRect(16, 392, 120, 27), QCoreApplication::translate("Records", "Smazat hráče"));
    btnZpet =
        AddPushButton(QStringLiteral("btnZpet"), QCoreApplication::translate("Records", "&Zpět"),
                      QRect(604, 392, 100, 27), QCoreApplication::translate("Records", "Zpět"));

    // In a theme the panel buttons answer the push buttons' Alt keys.
    pnlSmazat->TakeMnemonicOf(btnSmazat->text());
    pnlZpet->TakeMnemonicOf(btnZpet->text());

    connect(tblHraci, &QTableWidget::itemSelectionChanged, this,
            [this] { Guarded([this] { ShowSelectedPlayer(); }); });
    connect(pnlSmazat, &TPanelButton::Clicked, this,
            [this] { Guarded([this] { DeleteSelectedPlayer(); }); });
    connect(btnSmazat, &QPushButton::clicked, this,
            [this] { Guarded([this] { DeleteSelectedPlayer(); }); });
    connect(pnlZpet, &TPanelButton::Clicked, this, [this] { done(mrCancel); });
    connect(btnZpet, &QPushButton::clicked, this, [this] { done(mrCancel); });
    SetLabelColors(Qt::yellow);
    Fill();
}

void TSinSlavyF::SetLabelColors(const QColor& color)
{
    for (QLabel* label : {lblNadpis, lblProtiPC, lblGraf})
        SetTextColor(label, color);
}

void TSinSlavyF::Dress(int theme)
{
    DressBackground(theme, background_, theme == 1);
    DressButtons(theme, {pnlSmazat, pnlZpet}, {btnSmazat, btnZpet});
    SetLabelColors(theme == 0 || theme == 4 ? QColor(Qt::black) : QColor(Qt::yellow));
}

qint64 TSinSlavyF::SelectedPlayer() const
{
    const QList<QTableWidgetItem*> selected = tblHraci->selectedItems();
    for (QTableWidgetItem* item : selected)
        if (item->column() == kNameColumn)
            return item->data(kIdRole).toLongLong();
    return 0;
}

void TSinSlavyF::Fill()
{
    const qint64 keep = SelectedPlayer();
    summary_ = store_.Summary();

    tblHraci->setSortingEnabled(false);
    tblHraci->clearContents();
    tblHraci->setRowCount(int(summary_.players.size()));
    int row = 0;
    int keepRow = -1;
    for (const TPlayerStats& player : summary_.players) {
        auto* name = new TNameItem(player.name);
        name->setData(kIdRole, player.id);
        tblHraci->setItem(row, 0, name);
        tblHraci->setItem(row, 1, new TNumberItem(QString::number(player.games), player.games));
        tblHraci->setItem(row, 2, new TNumberItem(QString::number(player.wins), player.wins));
        tblHraci->setItem(row, 3, new TNumberItem(Percent(player.WinRate()), player.WinRate()));
        tblHraci->setItem(row, 4,
                          new TNumberItem(Decimal(player.PairsPerGame()), player.PairsPerGame()));
        tblHraci->setItem(
            row, 5, new TNumberItem(Decimal(player.ForgottenPerGame()), player.ForgottenPerGame()));
        // Sorted by turns for each pair: the better game comes first, a player without a won
        // game last.
        const bool won = player.bestTurns > 0 && player.bestCards > 0;
        const double rate = won ? 2.0 * player.bestTurns / player.bestCards : 1e9;
        tblHraci->setItem(
            row, 6,
            new TNumberItem(won ? QCoreApplication::translate("Records", "tahů: %1 (%2 kartiček)")
                                      .arg(player.bestTurns)
                                      .arg(player.bestCards)
                                : QStringLiteral("–"),
                            rate));
        if (player.id == keep)
            keepRow = row;
        ++row;
    }
    tblHraci->setSortingEnabled(true);

    tblUrovne->setSortingEnabled(false);
    tblUrovne->clearContents();
    tblUrovne->setRowCount(5);
    for (int level = 0; level <= 4; ++level) {
        const TLevelStats& stats = summary_.levels[size_t(level)];
        auto* caption = new TNumberItem(LevelCaption(level), level);
        caption->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        tblUrovne->setItem(level, 0, caption);
        tblUrovne->setItem(level, 1, new TNumberItem(QString::number(stats.games), stats.games));
        tblUrovne->setItem(
            level, 2,
            new TNumberItem(stats.games ? Percent(stats.BeatenRate()) : QStringLiteral("–"),
                            stats.BeatenRate()));
    }
    tblUrovne->setSortingEnabled(true);

    if (keepRow < 0 && !summary_.players.empty())
        keepRow = 0;
    if (keepRow >= 0) {
        for (int r = 0; r < tblHraci->rowCount(); ++r)
            if (tblHraci->item(r, 0)->data(kIdRole).toLongLong() ==
                summary_.players[size_t(keepRow)].id)
                tblHraci->selectRow(r);
    } else {
        tblHraci->clearSelection();
    }
    ShowSelectedPlayer();
}

void TSinSlavyF::ShowSelectedPlayer()
{
    const qint64 id = SelectedPlayer();
    const auto player = std::find_if(summary_.players.begin(), summary_.players.end(),
                                     [id](const TPlayerStats& p) { return p.id == id; });
    const bool chosen = id != 0 && player != summary_.players.end();
    pnlSmazat->setEnabled(chosen);
    btnSmazat->setEnabled(chosen);
    if (!chosen) {
        lblProtiPC->setText(
            summary_.players.empty()
                ? QCoreApplication::translate("Records", "Zatím nebyla dohrána žádná hra.")
                : QString());
        Graf->SetValues({});
        return;
    }
    QStringList results;
    for (int level = 0; level <= 4; ++level) {
        const TVersusLevel& versus = player->versus[size_t(level)];
        if (versus.games > 0)
            results << QCoreApplication::translate("Records", "%1 %2 z %3")
                           .arg(LevelCaption(level))
                           .arg(versus.wins)
                           .arg(versus.games);
    }
    lblProtiPC->setText(
        results.isEmpty()
            ? QCoreApplication::translate("Records", "%1 zatím nehrál(a) proti počítači.")
                  .arg(player->name)
            : QCoreApplication::translate("Records", "%1 proti počítači (vyhrané z odehraných): %2")
                  .arg(player->name, results.join(QStringLiteral(", "))));
    Graf->SetValues(store_.RecentForgotten(id, kChartGames));
}

void TSinSlavyF::DeleteSelectedPlayer()
{
    const qint64 id = SelectedPlayer();
    if (id == 0)
        return;
    const auto player = std::find_if(summary_.players.begin(), summary_.players.end(),
                                     [id](const TPlayerStats& p) { return p.id == id; });
    if (player == summary_.players.end())
        return;
    const QString question =
        QCoreApplication::translate(
            "Records", "Opravdu smazat všechny záznamy hráče %1? Tento krok nelze vrátit.")
            .arg(player->name);
    if (AskYesNo(background_, question) != mrYes)
        return;
    store_.DeletePlayer(id);
    tblHraci->clearSelection();
    Fill();
}

int ShowHallOfFame(const QImage& background, TRecordStore& store)
{
    TSinSlavyF window(store, background);
    window.Dress(ReadThemeNumber());
    CentreOnScreen(&window);
    return window.exec();
}
