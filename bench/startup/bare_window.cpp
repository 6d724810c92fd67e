// The floor for lanzhou-math's start-up: a plain Qt Widgets window of
// MainWindow's size with its four captioned buttons and its menu bar, built
// directly, without definitions, handlers, style or icon.

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QString::fromUtf8("岚舟数学工具集V1.0"));
    // MainWindow's 261 x 167 outer size less a 3-pixel frame and a 26-pixel title bar.
    window.setFixedSize(255, 135);

    auto* bar = new QMenuBar(&window);
    bar->setGeometry(0, 0, 255, 20);
    QMenu* functions = bar->addMenu(QString::fromUtf8("功能（&G）"));
    for (const char* caption : {"等差数列求和（&D）", "图形（&T）", "-", "隐藏（&Y）", "退出（&T）"}) {
        if (caption[0] == '-') functions->addSeparator();
        else functions->addAction(QString::fromUtf8(caption));
    }
    QMenu* help = bar->addMenu(QString::fromUtf8("帮助（&B）"));
    help->addAction(QString::fromUtf8("等差数列公式（&D）"));
    help->addAction(QString::fromUtf8("关于（&G）"));

    struct Key {
        const char* caption;
        int left, top;
    };
    for (const Key& key : {Key{"等差数列求和", 16, 16}, Key{"图形计算", 136, 16}, Key{"待添加", 16, 64},
                           Key{"待添加", 136, 64}}) {
        auto* button = new QPushButton(QString::fromUtf8(key.caption), &window);
        button->setGeometry(key.left, 20 + key.top, 104, 32);
    }
    window.show();
    return app.exec();
}
