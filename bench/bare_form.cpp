// A bare Qt Widgets form shaped like the program's window: 344 × 248, two
// pictures, six labels and three buttons with the same fonts, no logic.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget form;
    form.setWindowIcon(QPixmap(QStringLiteral(":/images/icon.gif")));
    form.setFixedSize(344, 248);
    QPalette green = form.palette();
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
    big.setPointSizeF(15.75);
    const QRect labelBoxes[] = {{8, 67, 200, 123},   {8, 189, 200, 28},   {220, 67, 117, 13},
                                {220, 108, 117, 15}, {220, 151, 117, 15}, {220, 193, 117, 25}};
    for (const QRect &box : labelBoxes) {
        auto *label = new QLabel(QStringLiteral("角形"), &form);
        label->setGeometry(box);
        label->setWordWrap(true);
        label->setAutoFillBackground(true);
        if (box.width() == 200)
            label->setFont(big);
    }
    for (int top : {81, 124, 167})
        (new QPushButton(QStringLiteral("出題"), &form))->setGeometry(220, top, 117, 25);

    form.show();
    return app.exec();
}
