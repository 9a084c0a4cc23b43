// Undo and Redo for the whole project. Every stored edit, from any box, ends with the
// project's file text changed; the history compares that text with the one it holds
// and keeps each difference as a step. So an editor needs no code of its own to be
// undone: whatever it stores is seen here. The aspect table, program-wide but edited
// in a box like the objects, is kept beside the text.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Project.hpp"
#include "core/model/Views.hpp"

namespace kiv {

// What a step did, read from the records it changed; the window words it.
enum class StepKind {
    Edit, // nothing more telling was found
    NameProject,
    AddFeedback, ChangeFeedback, DeleteFeedback,
    AddKey, ChangeKey, DeleteKey,
    AddDevice, ChangeDevice, DeleteDevice,
    AddBlock, ChangeBlock, DeleteBlock,
    SetFunction, ClearFunction,
    PlaceTile, EraseTile, ChangePanelObject,
    ChangeAspects,
};

struct StepName {
    StepKind kind = StepKind::Edit;
    std::string object; // the name of the record it concerns (Windows-1251), may be empty

    bool operator==(const StepName&) const = default;
};

// The file text cut before every line that starts with "[": one piece per section line
// and per record. Every project text has the same number of pieces in the same order,
// whatever the tables hold, so piece i of one text is piece i of any other.
std::vector<std::string_view> TextPieces(std::string_view text);

class EditHistory {
public:
    // At least this many steps are kept; the oldest go first.
    static constexpr std::size_t kMaxSteps = 200;

    // Forgets every step: the project as it is now is where undoing stops (start-up,
    // New, Open).
    void Reset(const Project& p, const AspectTable& aspects);

    // Takes a step when the project or the aspects differ from what the history holds;
    // drops the steps that could have been redone. True when a step was taken.
    bool Take(const Project& p, const AspectTable& aspects);

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    // The step Undo (Redo) would take back (give again); only when CanUndo (CanRedo).
    const StepName& UndoName() const { return done_.back().name; }
    const StepName& RedoName() const { return undone_.back().name; }

    // Puts the project (reloaded from its file text, with the lists, the panel and the
    // caption redrawn through `views`) and the aspects back as they were before the last
    // step, or after the step last undone. False when there is none.
    bool Undo(Project& p, AspectTable& aspects, Views& views);
    bool Redo(Project& p, AspectTable& aspects, Views& views);

    // The project's file text as the history holds it: equal to ProjectText of the
    // project after every Take, Undo and Redo.
    const std::string& Text() const { return text_; }
    // Bytes the kept steps hold (their changed pieces and names).
    std::size_t StepBytes() const;

private:
    // A changed piece (or, where the pieces of the two texts could not be matched
    // because a name holds a line break that starts with "[", the whole changed stretch),
    // with where it stands in the text before and in the text after the step.
    struct Piece {
        std::size_t beforeAt;
        std::size_t afterAt;
        std::string before;
        std::string after;
    };
    struct Step {
        StepName name;
        std::vector<Piece> pieces;
        std::optional<AspectTable> aspectsBefore; // set when the step changed the aspects
        std::optional<AspectTable> aspectsAfter;
    };

    // Rebuilds the text with each changed piece replaced by its `before` (undo) or its
    // `after` (redo), and loads it.
    void Apply(const Step& step, bool undo, Project& p, AspectTable& aspects, Views& views);

    std::string text_;
    AspectTable aspects_{};
    std::deque<Step> done_;
    std::vector<Step> undone_;
};

// Names a step from the pieces it changed (see StepKind).
StepName NameOfStep(const std::vector<std::string_view>& before, const std::vector<std::string_view>& after,
                    const std::vector<std::size_t>& changed, bool aspectsChanged);

} // namespace kiv
