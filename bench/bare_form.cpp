// A bare Qt Widgets form shaped like the program's window: 344 × 248, two
// pictures, six labels and three buttons with the same fonts and captions, no logic.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include <utility>

// Builds the whole form by hand with no layout and no signal connections, then shows it and enters
// the event loop. The labels and buttons are children of the form, which deletes them when main
// returns. The application object comes first because widgets and pixmaps need it.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    form.setWindowIcon(QPixmap(QStringLiteral(":/images/icon.gif")));
    form.setFixedSize(344, 248);
    QPalette green = form.palette();
    // first_paint_probe waits for exactly this colour at pixel (2, 120), left of the labels that
    // start at x = 8, so both must change together.
    green.setColor(QPalette::Window, QColor(128, 255, 128));
    form.setPalette(green);
    form.setAutoFillBackground(true);
    QFont small(QStringLiteral("IPAGothic"));
    small.setPixelSize(10);
    form.setFont(small);

    auto *banner = new QLabel(&form);
    banner->setPixmap(QPixmap(QStringLiteral(":/images/banner.gif")));
    banner->setGeometry(8, 3, 333, 60);
    auto *credits = new QLabel(&form);
    credits->setPixmap(QPixmap(QStringLiteral(":/images/credits.gif")));
    credits->setGeometry(64, 220, 277, 26);

    QFont big(QStringLiteral("IPAGothic"));
    // In points, unlike the 10-pixel font, so it follows the screen's resolution: 21 pixels at 96
    // dpi.
    big.setPointSizeF(15.75);
    // The same captions as the program's window at start; the two boxes are empty.
    const std::pair<QRect, QString> labels[] = {
        {{8, 67, 200, 123}, QString()},
        {{8, 189, 200, 28}, QString()},
        {{220, 67, 117, 13}, QStringLiteral("①モードを選び")},
        {{220, 108, 117, 15}, QStringLiteral("②問題を選択し")},
        {{220, 151, 117, 15}, QStringLiteral("③コピーボタンを押して")},
        {{220, 193, 117, 25}, QStringLiteral("④ワープロソフトで【編集】→【貼り付け】")}};
    for (const auto &[box, text] : labels) {
        auto *label = new QLabel(text, &form);
        label->setGeometry(box);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        if (text.isEmpty())
            label->setFont(big);
    }
    const std::pair<int, QString> buttons[] = {{81, QStringLiteral("モード【1】(最大7)")},
                                               {124, QStringLiteral("出題")},
                                               {167, QStringLiteral("コピー")}};
    // Each button fits between captions: the first spans y 81 to 106, and the next caption starts
    // at 108.
    for (const auto &[top, caption] : buttons)
        (new QPushButton(caption, &form))->setGeometry(220, top, 117, 25);

    // Children added after this call would stay hidden until shown themselves.
    form.show();
    return app.exec();
}
