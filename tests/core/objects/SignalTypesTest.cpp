/*
 * Exercises the signal type editor on an aspect table the fixture owns, so tests can compare the
 * grid on show with the stored data. TypeChosen fills the grid from one type, StartEdit opens a
 * cell, and EditEnter stores its text while EditEscape drops it. Grid rows and columns start with
 * headings, so grid row r belongs to aspect r - 1.
 */
#include <gtest/gtest.h>

#include "core/model/Cp1251.hpp"
#include "core/objects/SignalTypeEditor.hpp"

namespace kiv {
namespace {

struct SignalTypesBox : ::testing::Test {
    // Declared before box, which is constructed from it; members are initialised in this order.
    AspectTable aspects{};
    SignalTypeEditor box{aspects};
    SignalTypesBox() { box.LoadDefaultAspects(); }
};

TEST_F(SignalTypesBox, StartShowsShuntingAspectsAndCodes) {
    // The default code of aspect k is F8 + k in hex, so the eight rows run up to FF.
    const char* const codes[8] = {"F8", "F9", "FA", "FB", "FC", "FD", "FE", "FF"};
    EXPECT_EQ(box.Grid()[0].aspect, Cp1251("Синий"));
    EXPECT_EQ(box.Grid()[1].aspect, Cp1251("Белый"));
    for (int k = 0; k < 8; ++k) {
        if (k > 1) {
            EXPECT_EQ(box.Grid()[k].aspect, "");
        }
        EXPECT_EQ(box.Grid()[k].code, codes[k]);
    }
    EXPECT_EQ(SignalTypeNames(aspects),
              (std::vector<std::string>{Cp1251("Маневровый"), Cp1251("Проходной"), Cp1251("Выходной"), Cp1251("Входной")}));
}

TEST_F(SignalTypesBox, ChoosingTypesAndTypedText) {
    box.TypeChosen(3);
    EXPECT_EQ(box.Grid()[6].aspect, Cp1251("Белый"));
    EXPECT_EQ(box.Grid()[7].aspect, "");
    // -1 means no choice and leaves both the selected type and the grid alone. Type 9 does not
    // exist and yields empty rows.
    box.TypeChosen(-1);
    EXPECT_EQ(box.SelectedType(), 3);
    EXPECT_EQ(box.Grid()[6].aspect, Cp1251("Белый"));
    EXPECT_EQ(ShowAspects(aspects, 9), AspectRows{});
}

TEST_F(SignalTypesBox, EnterStoresEscapeDrops) {
    box.TypeChosen(2);
    // Cell (3, 1) is the name of the third aspect, stored at index 2.
    ASSERT_TRUE(box.StartEdit(3, 1));
    EXPECT_EQ(box.EditText(), Cp1251("Зеленый"));
    box.EditChanged("Green");
    box.EditEnter();
    EXPECT_FALSE(box.Editing());
    EXPECT_EQ(aspects[2].aspect[2], "Green");
    EXPECT_EQ(box.Grid()[2].aspect, "Green");

    ASSERT_TRUE(box.StartEdit(3, 1));
    box.EditChanged("typed");
    box.EditEscape();
    EXPECT_EQ(aspects[2].aspect[2], "Green");

    // Column 2 holds the code, so only code[0] changes and the name beside it stays.
    ASSERT_TRUE(box.StartEdit(1, 2));
    box.EditChanged("A0");
    box.EditEnter();
    EXPECT_EQ(aspects[2].code[0], "A0");
    EXPECT_EQ(aspects[2].aspect[0], Cp1251("Красный"));
    EXPECT_EQ(aspects[1].code[0], "F8"); // other types keep their codes
}

TEST_F(SignalTypesBox, EditorPlaceAndFixedCells) {
    const struct {
        int row, column;
        bool editable;
        EditPlace place;
    } cases[] = {
        {1, 1, true, {81, 59, 200}}, {8, 2, true, {281, 178, 70}}, {0, 1, false, {}},
        {1, 0, false, {}},           {9, 1, false, {}},            {2, 3, false, {}},
    };
    // Only rows 1 to 8 in columns 1 and 2 can be edited. The refused cells are a heading in row 0,
    // one in column 0, and cells just past the last row and the last column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.column);
        EXPECT_EQ(box.StartEdit(c.row, c.column), c.editable);
        if (c.editable) {
            EXPECT_EQ(box.Place(), c.place);
        }
    }
    EXPECT_EQ(AspectGridFixedText(0, 0), "Func.Number");
    EXPECT_EQ(AspectGridFixedText(0, 1), "Aspect Name");
    EXPECT_EQ(AspectGridFixedText(0, 2), "DCC Code");
    // The function number is the row less one, so rows 1 to 8 read 0 to 7.
    EXPECT_EQ(AspectGridFixedText(1, 0), "0");
    EXPECT_EQ(AspectGridFixedText(8, 0), "7");
    // An editable cell has no fixed text.
    EXPECT_EQ(AspectGridFixedText(2, 2), "");
}

} // namespace
} // namespace kiv
