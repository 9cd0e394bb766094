/*
 * Tests arrays of controls that are addressed by index and owned together with their window.
 * Options report clicks through one signal carrying the element's index, while the choice itself
 * is exclusive only within a frame. Labels must disappear with their array, and the array must
 * survive its window going first.
 */
#include "platform/controls/ControlArrays.h"
#include "platform/controls/WindowKeys.h"
#include "tests/support/WidgetDriving.h"

#include <QDialog>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The transfer window's choice: elements 0 and 1 for the source list, 2 and 3 for the target list,
// each pair in a frame of its own.
struct TransferChoice : ::testing::Test {
    TransferChoice()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QGroupBox* frame : {source, target}) {
            layout->addWidget(frame);
            // The frame needs its layout before the options are added below, because they go in
            // through layout().
            new QVBoxLayout(frame);
        }
        const char* captions[] = {"Depo &Ad\u0131na G\u00f6re Listele ", "Depo Koduna G\u00f6re Listele ",
                                  "Depo Ad\u0131na G\u00f6re Listele ", "Depo Koduna G\u00f6re &Listele "};
        for (int i = 0; i < 4; ++i) {
            options[i]->setText(QString::fromUtf8(captions[i]));
            (i < 2 ? source : target)->layout()->addWidget(options[i]);
        }
        // One option per frame starts selected, 0 and 2; the tests count their clicks from this
        // state.
        options[0]->setChecked(true);
        options[2]->setChecked(true);
        controls::WindowKeys::of(&window);
        sürme::etkinGöster(window);
    }
    QDialog window;
    QGroupBox* source = new QGroupBox(&window);
    QGroupBox* target = new QGroupBox(&window);
    // Members are built in declaration order, so the window must stand above the frames and
    // options that take it as parent.
    controls::OptionArray options{4, &window};
};

TEST_F(TransferChoice, ReportsTheClickedElementByIndex)
{
    QSignalSpy clicks(&options, &controls::OptionArray::clicked);
    QTest::mouseClick(options[3], Qt::LeftButton);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
    // Each frame keeps its own choice.
    EXPECT_TRUE(options.isSelected(0));
    // Element 3 shares the target frame with 2 and replaced it, while 0 in the source frame stayed
    // selected.
    EXPECT_FALSE(options.isSelected(2));

    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(clicks.count(), 2);
    // Alt+A is the accelerator in the caption of element 0. That element was already selected, yet
    // a key press by the user is reported, unlike select(0) from the code.
    EXPECT_EQ(clicks.at(1).at(0).toInt(), 0);
}

TEST_F(TransferChoice, SelectingFromTheCodeClicksOnlyAnElementNotYetSelected)
{
    QSignalSpy clicks(&options, &controls::OptionArray::clicked);
    options.select(0);
    EXPECT_EQ(clicks.count(), 0);
    options.select(1);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(options.isSelected(0));
}

TEST(LabelArray, HoldsItsLabelsByIndexAndLetsGoOfThemWithItsWindow)
{
    auto window = std::make_unique<QDialog>();
    {
        controls::LabelArray labels(6, window.get());
        ASSERT_EQ(labels.count(), 6);
        labels[5]->setText("(Toplam: 0)");
        EXPECT_EQ(labels[5]->parentWidget(), window.get());
        EXPECT_EQ(window->findChildren<QLabel*>().size(), 6);
    }
    // Leaving the block destroyed the array, and its labels went with it although the window is
    // still alive.
    EXPECT_TRUE(window->findChildren<QLabel*>().isEmpty());

    controls::LabelArray outlived(2, window.get());
    window.reset();  // the window took its labels along; the array must not touch them again
    EXPECT_EQ(outlived.count(), 2);
}

}  // namespace
