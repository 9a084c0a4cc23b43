#include "gui/objects/SignalTypesBox.hpp"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "core/model/NameText.hpp"
#include "core/objects/SignalTypes.hpp"
#include "gui/frame/AppContext.hpp"
#include "gui/frame/Controls.hpp"
#include "gui/frame/Translation.hpp"
#include "qtio/Text.hpp"

namespace kiv::gui {

namespace {

// Column steps include the gridline: 70, 200 and 64 wide cells. Rows are 16 high.
const std::vector<int> kColumnSteps{71, 201, 65};
constexpr int kRowStep = 17;
constexpr int kFrame = 2;

} // namespace

void RenameTypeEntries(QComboBox* chooser, const AspectTable& aspects) {
    const std::vector<std::string> names = SignalTypeNames(aspects);
    for (int t = 0; t < chooser->count() && t < static_cast<int>(names.size()); ++t)
        chooser->setItemText(t, qt::FromCp1251(names[static_cast<std::size_t>(t)]));
}

SignalTypesBox::SignalTypesBox(AppContext& ctx)
    : QObject(ctx.Box("AspectTableBox")), ctx_(ctx), editor_(ctx.aspects), log_(ctx.log), AspectTableBox(ctx.Box("AspectTableBox")) {
    ComboBox1 = MakeEditableCombo(AspectTableBox, "ComboBox1", {8, 16, 201, 21});
    // Typed text chooses no type, so nothing may complete it into an entry's name: the
    // box would show a type other than the one whose aspects it edits.
    ComboBox1->setCompleter(nullptr);

    // Cells of column 1 start at box x 81 and rows at y 42 + 17 r, where the in-place
    // editor is put over them.
    Asp_Table = MakeGrid(AspectTableBox, "Asp_Table", {8, 40}, 9, kColumnSteps, kRowStep, kFrame);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (r > 0 && c > 0) continue;
            QTableWidgetItem* fixed = Asp_Table->item(r, c);
            fixed->setFlags(Qt::ItemIsEnabled);
            fixed->setBackground(Asp_Table->palette().button());
            fixed->setText(CoreText(AspectGridFixedText(r, c)));
        }
    }
    connect(Asp_Table, &QTableWidget::cellClicked, this, [this](int r, int c) { CellSelected(r, c); });
    // Keyboard moves select cells too; the first current cell a grid takes on focus does not.
    connect(Asp_Table, &QTableWidget::currentCellChanged, this, [this](int r, int c, int previousRow, int) {
        if (previousRow >= 0) CellSelected(r, c);
    });

    asp_Name_edit = new QLineEdit(AspectTableBox);
    asp_Name_edit->setObjectName("asp_Name_edit");
    asp_Name_edit->setFrame(false);
    asp_Name_edit->hide();
    asp_Name_edit->installEventFilter(this);
    // textChanged, not textEdited: text set through the accessibility interface is the
    // user's too.
    connect(asp_Name_edit, &QLineEdit::textChanged, this,
            [this](const QString& text) { editor_.EditChanged(qt::ToCp1251(text)); });

    editor_.LoadDefaultAspects(ctx.project.Names);
    for (const std::string& name : SignalTypeNames(ctx.aspects)) ComboBox1->addItem(qt::FromCp1251(name));
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QCoreApplication::translate("SignalTypesBox", "Signal Type"));
    ctx.AfterNamesChanged.push_back([this, &ctx] {
        // The type names may have followed the language: the entries show them anew.
        RenameTypeEntries(ComboBox1, ctx.aspects);
        editor_.ShowAspects(editor_.SelectedType());
        ShowGrid();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) {
        editor_.TypeChosen(index);
        ShowGrid();
    });
    ShowGrid();
    ctx.views.Add(this);
}

SignalTypesBox::~SignalTypesBox() { ctx_.views.Remove(this); }

void SignalTypesBox::RefreshAspects() {
    editor_.EditEscape();
    asp_Name_edit->hide();
    editor_.ShowAspects(editor_.SelectedType());
    ShowGrid();
}

void SignalTypesBox::ShowGrid() {
    for (int k = 0; k < 8; ++k) {
        SetCell(Asp_Table, k + 1, 1, editor_.Grid()[static_cast<std::size_t>(k)].aspect);
        SetCell(Asp_Table, k + 1, 2, editor_.Grid()[static_cast<std::size_t>(k)].code);
    }
}

void SignalTypesBox::CellSelected(int row, int column) {
    if (!editor_.StartEdit(row, column)) return;
    const EditPlace place = editor_.Place();
    asp_Name_edit->setGeometry(place.left, place.top, place.width, kRowStep - 1);
    asp_Name_edit->setText(qt::FromCp1251(editor_.EditText()));
    asp_Name_edit->show();
    asp_Name_edit->raise();
    asp_Name_edit->setFocus();
}

void SignalTypesBox::HideEditor() {
    asp_Name_edit->hide();
    ShowGrid();
}

bool SignalTypesBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == asp_Name_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            editor_.EditEnter(); // the field's text arrived through textChanged
            ReportLostCharacters(log_, asp_Name_edit->text().toStdString());
            HideEditor();
            return true;
        }
        if (key == Qt::Key_Escape) {
            editor_.EditEscape();
            HideEditor();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kiv::gui
