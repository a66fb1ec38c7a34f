/*
 * Exercises the constraint solver on small linear systems and compares the solution with values
 * worked out by hand or with a second solver built from scratch. Constraints go in,
 * updateVariables writes the solution into the Variable objects, and value() is read after that.
 * Two solvers over the same variables overwrite each other's results, so a test that compares them
 * must measure the first before it updates the second. Expressions keep everything on one side: x
 * == 10 is x - 10 = 0 with constant -10, which is why new constants are passed negated. Refused
 * changes are checked as closely as accepted ones, through the result code and through what the
 * solver still holds.
 */
#include "platform/layout/Solver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using namespace platform::cassowary;

namespace {

// Comparison operators give required constraints, so an optional wish has to be wrapped here to
// get a lower strength.
Constraint at(const Constraint& c, double s) {
    return withStrength(c, s);
}

}  // namespace

TEST(Solver, RequiredConstraintsHoldExactly) {
    Solver solver;
    Variable left, width, right;
    ASSERT_EQ(solver.addConstraint(left == 10), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(width == 80), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(right == left + width), SolverResult::Ok);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(right.value(), 90);
}

// A constraint names each unknown once, with its coefficients summed, in the
// order the unknowns first appear; one whose coefficients cancel is gone.
TEST(Solver, RepeatedUnknownsMergeInTheirFirstOrderAndCancelledOnesLeave) {
    Variable x, y, z;
    // Summed by hand: x has 1 + 1 = 2, y has 1 - 1 = 0 and drops out, z has 0.5 + 0.5 = 1, leaving
    // 2x + z - 12 = 0. With z == 4 added below, x must come out as (12 - 4) / 2 = 4.
    const Constraint c(x + y + x - y + z * 0.5 + z * 0.5 - 12, Relation::Equal);
    const auto& terms = c.expression().terms;
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0].variable, x);
    EXPECT_DOUBLE_EQ(terms[0].coefficient, 2);
    EXPECT_EQ(terms[1].variable, z);
    EXPECT_DOUBLE_EQ(terms[1].coefficient, 1);
    EXPECT_DOUBLE_EQ(c.expression().constant, -12);

    Solver solver;
    ASSERT_EQ(solver.addConstraint(c), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(z == 4), SolverResult::Ok);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 4);
    // Cancelling every unknown must not turn the constraint into one that is silently accepted.
    // The exact refusal code is left open here.
    EXPECT_NE(solver.addConstraint(Constraint(x - x + 3, Relation::Equal)), SolverResult::Ok)
        << "nothing left to satisfy 3 = 0";
}

TEST(Solver, RequiredBeatsAnyOptionalAndStrongerOptionalWins) {
    Solver solver;
    Variable x;
    solver.addConstraint(at(x == 100, strength::weak));
    // The strongest wish is added between the other two, so neither coming first nor coming last
    // can explain the win.
    solver.addConstraint(at(x == 50, strength::strong));
    solver.addConstraint(at(x == 70, strength::medium));
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 50);

    // A required bound added after a solve pulls the solution from 50 to 20, the allowed value
    // nearest the strong wish.
    solver.addConstraint(x <= 20);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(x.value(), 20);
}

TEST(Solver, InequalitiesBoundOptionalTargets) {
    struct Case {
        const char* name;
        Relation relation;
        double bound;
        double wish;
        double expected;
    };
    const std::vector<Case> cases = {
        {"<= caps a larger wish", Relation::LessOrEqual, 40, 60, 40},
        {"<= leaves a smaller wish", Relation::LessOrEqual, 40, 30, 30},
        {">= lifts a smaller wish", Relation::GreaterOrEqual, 40, 30, 40},
        {">= leaves a larger wish", Relation::GreaterOrEqual, 40, 60, 60},
    };
    for (const auto& c : cases) {
        Solver solver;
        Variable x;
        // The bound stays required while the wish is weak, so the wish counts only as far as the
        // bound allows: with x <= 40, a wish of 60 stops at 40 and one of 30 is met in full.
        const Constraint bound = c.relation == Relation::LessOrEqual ? (x <= c.bound) : (x >= c.bound);
        solver.addConstraint(bound);
        solver.addConstraint(at(x == c.wish, strength::weak));
        solver.updateVariables();
        EXPECT_NEAR(x.value(), c.expected, 1e-9) << c.name;
    }
}

TEST(Solver, ConflictingOptionalConstraintsResolveByPriority) {
    // Two widths wanted for one view at platform priorities: the higher wins,
    // even against several lower ones pulling the other way.
    Solver solver;
    Variable w;
    solver.addConstraint(w >= 0);
    solver.addConstraint(at(w == 120, strength::fromPriority(750)));
    // Weights add up, so the gap between priorities has to be wide: 750 weighs 10^4.5, about
    // 31623, while twenty constraints at 250 weigh 20 * 10^1.5, about 632 together.
    for (int i = 0; i < 20; ++i) solver.addConstraint(at(w == 10, strength::fromPriority(250)));
    solver.updateVariables();
    EXPECT_NEAR(w.value(), 120, 1e-9);

    Solver close;
    Variable v;
    // Neighbouring priorities weigh about 986280 and 972750, yet the result is 5 and not a value
    // between 5 and 9. Error counts in proportion to distance, so moving towards the heavier wish
    // pays off all the way.
    close.addConstraint(at(v == 5, strength::fromPriority(999)));
    close.addConstraint(at(v == 9, strength::fromPriority(998)));
    close.updateVariables();
    EXPECT_NEAR(v.value(), 5, 1e-9);
    EXPECT_GE(strength::fromPriority(1000), strength::required);
}

TEST(Solver, WholePrioritiesWeighAsTheFormulaSaysAndOthersFollowIt) {
    // Whole priorities come from a table worked out once; every one of them,
    // and those between and beyond, must weigh 10^(6p/1000) as before.
    const auto formula = [](double p) { return std::pow(10.0, std::max(p, 1.0) * 6.0 / 1000.0); };
    // Compared exactly, without a tolerance: a table entry that differs in its last bit fails.
    for (int p = 1; p < 1000; ++p) EXPECT_EQ(strength::fromPriority(p), formula(p)) << p;
    for (double p : {0.0, -5.0, 0.5, 250.5, 998.999, 999.5})
        EXPECT_EQ(strength::fromPriority(p), formula(p)) << p;
    // From 1000 upwards the weight stops growing and is exactly the required strength.
    for (double p : {1000.0, 1000.5, 5000.0}) EXPECT_EQ(strength::fromPriority(p), strength::required) << p;
}

TEST(Solver, UnsatisfiableRequiredIsRefusedAndLeavesTheRestIntact) {
    Solver solver;
    Variable a, b;
    const Constraint keep1 = a == 10;
    const Constraint keep2 = b >= a + 5;
    ASSERT_EQ(solver.addConstraint(keep1), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(keep2), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(at(b == 100, strength::weak)), SolverResult::Ok);

    // With a fixed at 10, b must be at least 15, so b <= 12 cannot join. The next line contradicts
    // a == 10 directly.
    EXPECT_EQ(solver.addConstraint(b <= 12), SolverResult::Unsatisfiable);
    EXPECT_EQ(solver.addConstraint(a == 11), SolverResult::Unsatisfiable);
    // Says the same as keep1 but is a constraint of its own, so the solver takes it. Adding that
    // same object again is what counts as a duplicate.
    const Constraint redundant = a == 10;
    EXPECT_EQ(solver.addConstraint(redundant), SolverResult::Ok);
    EXPECT_EQ(solver.addConstraint(redundant), SolverResult::Duplicate);
    // keep1, keep2, the weak wish and redundant; the two refused constraints and the duplicate are
    // not counted.
    EXPECT_EQ(solver.constraintCount(), 4u);

    solver.updateVariables();
    EXPECT_DOUBLE_EQ(a.value(), 10);
    EXPECT_DOUBLE_EQ(b.value(), 100);

    // Still fully usable afterwards.
    EXPECT_EQ(solver.removeConstraint(keep1), SolverResult::Ok);
    // Both constraints that pin a to 10 have to go before a == 50 can be accepted.
    EXPECT_EQ(solver.removeConstraint(redundant), SolverResult::Ok);
    EXPECT_EQ(solver.addConstraint(a == 50), SolverResult::Ok);
    solver.updateVariables();
    EXPECT_DOUBLE_EQ(a.value(), 50);
    EXPECT_DOUBLE_EQ(b.value(), 100);
    EXPECT_EQ(solver.removeConstraint(keep1), SolverResult::Unknown);
}

TEST(Solver, ConstantUpdateOfRequiredIntoConflictIsRefused) {
    Solver solver;
    Variable x;
    const Constraint low = x >= 10;
    const Constraint high = x <= 20;
    solver.addConstraint(low);
    solver.addConstraint(high);
    // The refusal must undo the change completely: the solution still respects x <= 20 and the
    // constraint's own constant reads -20 again.
    EXPECT_EQ(solver.updateConstant(high, -5), SolverResult::Unsatisfiable);  // x <= 5 against x >= 10
    solver.updateVariables();
    // No wish picks a point between the bounds, so the test accepts any value from 10 to 20.
    EXPECT_GE(x.value(), 10 - 1e-9);
    EXPECT_LE(x.value(), 20 + 1e-9);
    EXPECT_DOUBLE_EQ(high.expression().constant, -20);
}

TEST(Solver, EditVariablesFollowSuggestionsWithinBounds) {
    Solver solver;
    Variable x, y;
    solver.addConstraint(y == x * 2 + 1);
    solver.addConstraint(x <= 100);
    ASSERT_EQ(solver.addEditVariable(x, strength::strong), SolverResult::Ok);
    // A suggested value has to be able to give way to required constraints, so an edit variable
    // may not be required itself.
    EXPECT_EQ(solver.addEditVariable(y, strength::required), SolverResult::BadRequiredStrength);
    // 150 lies beyond the bound and yields x = 100, y = 201. The 7 after it shows that x leaves
    // the bound again and y follows to 15.
    for (double v : {5.0, 42.0, -3.0, 150.0, 7.0}) {
        ASSERT_EQ(solver.suggestValue(x, v), SolverResult::Ok);
        solver.updateVariables();
        const double expected = std::min(v, 100.0);
        EXPECT_NEAR(x.value(), expected, 1e-9) << v;
        EXPECT_NEAR(y.value(), expected * 2 + 1, 1e-9) << v;
    }
    EXPECT_EQ(solver.removeEditVariable(x), SolverResult::Ok);
    EXPECT_EQ(solver.suggestValue(x, 1), SolverResult::Unknown);
}

namespace {

// A row of n boxes between two walls, with random optional wishes: the kind
// of system view layouts build.
struct Chain {
    std::vector<Variable> left, width;
    // Required constraints go into fixed; optional holds two wishes per box, its width at index 2i
    // and its left edge at 2i + 1.
    std::vector<Constraint> fixed, optional;
    Variable wall;

    // Needs n of at least 1, because the first and last box are indexed directly. The same seed
    // repeats the same wishes.
    explicit Chain(int n, unsigned seed) {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<double> size(5, 60);
        left.resize(n);
        width.resize(n);
        fixed.push_back(wall == 1000);
        fixed.push_back(left[0] == 0);
        for (int i = 0; i < n; ++i) {
            fixed.push_back(width[i] >= 0);
            if (i > 0) fixed.push_back(left[i] >= left[i - 1] + width[i - 1] + 2);
            // Priorities run from 250 to 949 here and from 100 to 899 on the next line, all below
            // 1000, so the wishes stay optional.
            optional.push_back(at(width[i] == size(rng), strength::fromPriority(250 + (i * 37) % 700)));
            optional.push_back(at(left[i] == size(rng) * i, strength::fromPriority(100 + (i * 53) % 800)));
        }
        fixed.push_back(left[n - 1] + width[n - 1] <= wall);
    }

    // Optimal solutions of an L1 objective may tie, so solves are compared
    // by what they optimise: the weighted error of the optional constraints.
    static double weightedError(const std::vector<Constraint>& all, bool& requiredHold) {
        double sum = 0;
        // Starts true and is only ever lowered, so a list without required constraints counts as
        // holding.
        requiredHold = true;
        for (const auto& c : all) {
            double v = c.expression().constant;
            for (const auto& t : c.expression().terms) v += t.coefficient * t.variable.value();
            // v is the left side minus the right. For x <= 20 at x = 25 it is 5, a violation of 5;
            // at x = 15 it is -5 and the violation is 0. An inequality the other way round counts
            // the negative side.
            const double violation = c.relation() == Relation::Equal         ? std::abs(v)
                                     : c.relation() == Relation::LessOrEqual ? std::max(v, 0.0)
                                                                             : std::max(-v, 0.0);
            // Required constraints are checked against a small tolerance and kept out of the sum,
            // where their strength would magnify mere rounding.
            if (c.isRequired())
                requiredHold = requiredHold && violation < 1e-6;
            else
                sum += c.strength() * violation;
        }
        return sum;
    }
};

}  // namespace

TEST(Solver, IncrementalAddRemoveAndConstantChangesMatchAFreshSolve) {
    Chain chain(40, 7);
    Solver solver;
    for (const auto& c : chain.fixed) ASSERT_EQ(solver.addConstraint(c), SolverResult::Ok);
    for (const auto& c : chain.optional) ASSERT_EQ(solver.addConstraint(c), SolverResult::Ok);

    // Remove every third optional wish, change the wall, then compare.
    std::vector<Constraint> kept = chain.fixed;
    // Drops indices 0, 3, 6 up to 78, which is 27 of the 80 wishes. Index 1 survives, so its
    // constant can still be changed below.
    for (std::size_t i = 0; i < chain.optional.size(); ++i) {
        if (i % 3 == 0)
            ASSERT_EQ(solver.removeConstraint(chain.optional[i]), SolverResult::Ok);
        else
            kept.push_back(chain.optional[i]);
    }
    // kept was filled before this change, yet the fresh solver built from it must also reach a
    // wall of 1400. Copies of a constraint therefore have to share its constant.
    ASSERT_EQ(solver.updateConstant(chain.fixed[0], -1400), SolverResult::Ok);  // wall == 1400
    ASSERT_EQ(solver.updateConstant(chain.optional[1], -77), SolverResult::Ok);
    solver.updateVariables();
    bool incrementalHolds = false;
    // Measured before the fresh solver runs, since that one writes into the same variables.
    const double incremental = Chain::weightedError(kept, incrementalHolds);

    Solver fresh;
    for (const auto& c : kept) fresh.addConstraint(c);
    fresh.updateVariables();
    bool freshHolds = false;
    const double best = Chain::weightedError(kept, freshHolds);

    EXPECT_TRUE(incrementalHolds);
    EXPECT_TRUE(freshHolds);
    EXPECT_NEAR(incremental, best, best * 1e-9);
    EXPECT_NEAR(chain.wall.value(), 1400, 1e-9);
}

TEST(Solver, RemovingAllConstraintsLeavesVariablesFree) {
    Solver solver;
    Variable x;
    const Constraint c1 = x >= 30;
    const Constraint c2 = at(x == 50, strength::medium);
    solver.addConstraint(c1);
    solver.addConstraint(c2);
    solver.removeConstraint(c2);
    solver.updateVariables();
    // With the wish for 50 gone, x falls back to its remaining bound.
    EXPECT_NEAR(x.value(), 30, 1e-9);
    solver.removeConstraint(c1);
    solver.updateVariables();
    // A variable that lost its last constraint goes to 0 instead of keeping the 30 it had.
    EXPECT_DOUBLE_EQ(x.value(), 0);
    EXPECT_EQ(solver.constraintCount(), 0u);
}

TEST(Solver, VariablesNoConstraintMentionsLeaveTheSolver) {
    // Rows of a list come and go, each with variables of its own; a solver
    // that kept them all would walk every one ever seen on each update.
    Solver solver;
    Variable top;
    ASSERT_EQ(solver.addConstraint(top == 20), SolverResult::Ok);
    // Taken with only top in use, so each variable a round leaves behind would show as a higher
    // count at the end.
    const std::size_t base = solver.variableCount();
    for (int round = 0; round < 50; ++round) {
        Variable y, height;
        // y is 20 + 8 = 28 and the height 44, so y + height is 72 and the medium limit of 100 does
        // not interfere.
        const std::vector<Constraint> row{y == top + 8, at(height == 44, strength::strong), height >= 30,
                                          at(y + height <= 100, strength::medium)};
        for (const auto& c : row) ASSERT_EQ(solver.addConstraint(c), SolverResult::Ok);
        solver.updateVariables();
        ASSERT_NEAR(y.value(), 28, 1e-9);
        ASSERT_NEAR(height.value(), 44, 1e-9);
        for (const auto& c : row) ASSERT_EQ(solver.removeConstraint(c), SolverResult::Ok);
    }
    EXPECT_EQ(solver.variableCount(), base);

    // One still mentioned by another constraint stays, and still solves.
    Variable shared;
    const Constraint first = shared == top + 1;
    // Overruled by the required value 21 while first is present; once that is removed the wish for
    // 5 decides.
    const Constraint second = at(shared == 5, strength::weak);
    solver.addConstraint(first);
    solver.addConstraint(second);
    solver.removeConstraint(first);
    EXPECT_EQ(solver.variableCount(), base + 1);
    solver.updateVariables();
    EXPECT_NEAR(shared.value(), 5, 1e-9);
    EXPECT_NEAR(top.value(), 20, 1e-9);
}

TEST(Solver, ConstantsChangedTogetherMatchAFreshSolve) {
    // Boxes in a row, each with a size it hugs and resists at, as labels
    // have: each step moves the hug and resist of some boxes together.
    constexpr int kBoxes = 12;
    std::mt19937 rng(65);
    std::uniform_real_distribution<double> size(5, 120);
    std::vector<Variable> left(kBoxes), width(kBoxes);
    Variable wall;
    std::vector<Constraint> fixed{wall == 900, left[0] == 0};
    std::vector<Constraint> hug, resist;
    for (int i = 0; i < kBoxes; ++i) {
        fixed.push_back(width[i] >= 0);
        if (i > 0) fixed.push_back(left[i] >= left[i - 1] + width[i - 1] + 4);
        const double s = size(rng);
        // Hug and resist share the size s, one as an upper and one as a lower limit, so an
        // undisturbed box is exactly s wide. When space runs out, resist at 749 or 750 far
        // outweighs hug at 250 to 252.
        hug.push_back(at(width[i] <= s, strength::fromPriority(250 + i % 3)));
        resist.push_back(at(width[i] >= s, strength::fromPriority(750 - i % 2)));
    }
    fixed.push_back(left[kBoxes - 1] + width[kBoxes - 1] <= wall);
    // A required equality another already implies: its row is redundant.
    const Constraint redundant = left[0] * 2 == 0;
    Solver solver;
    for (const auto* list : {&fixed, &hug, &resist})
        for (const auto& c : *list) ASSERT_EQ(solver.addConstraint(c), SolverResult::Ok);
    ASSERT_EQ(solver.addConstraint(redundant), SolverResult::Ok);

    std::vector<Constraint> all = fixed;
    all.insert(all.end(), hug.begin(), hug.end());
    all.insert(all.end(), resist.begin(), resist.end());
    all.push_back(redundant);
    for (int step = 0; step < 60; ++step) {
        // Changes carry the addresses of constraints, so the vectors they point into must not grow
        // while a batch is in use.
        std::vector<Solver::ConstantChange> changes;
        for (int i = 0; i < kBoxes; ++i) {
            if (rng() % 3) continue;
            const double s = size(rng);
            // Grown and shrunk, hug first and resist first.
            if (rng() % 2) {
                changes.push_back({&hug[i], -s});
                changes.push_back({&resist[i], -s});
            } else {
                changes.push_back({&resist[i], -s});
                changes.push_back({&hug[i], -s});
            }
        }
        // Set again to what it holds, the redundant row stays as it is.
        if (step % 7 == 0) changes.push_back({&redundant, 0.0});
        // The wall moves between 700 and 1020 while twelve boxes of up to 120 and eleven gaps of 4
        // can ask for nearly 1484, so some steps may force boxes to shrink.
        if (step % 5 == 0) changes.push_back({&fixed[0], -(700.0 + 40 * (step % 9))});
        ASSERT_EQ(solver.updateConstants(changes), SolverResult::Ok) << step;
        solver.updateVariables();
        bool holds = false;
        const double together = Chain::weightedError(all, holds);
        EXPECT_TRUE(holds) << step;

        Solver fresh;
        for (const auto& c : all) fresh.addConstraint(c);
        fresh.updateVariables();
        bool freshHolds = false;
        const double best = Chain::weightedError(all, freshHolds);
        EXPECT_TRUE(freshHolds) << step;
        // The floor of 1.0 keeps the tolerance usable when nearly every wish is met and best is
        // close to 0.
        EXPECT_NEAR(together, best, std::max(best, 1.0) * 1e-9) << step;
    }

    // A wall too close for the boxes' gaps: nothing of the batch stays.
    const double wallWas = fixed[0].expression().constant, hugWas = hug[3].expression().constant;
    // Eleven gaps of 4 need 44, so a wall at 10 cannot hold even boxes of no width. hug[3] is
    // changed twice to show that undoing goes back to its value before the batch, not to the -1 in
    // between.
    const Solver::ConstantChange impossible[] = {{&hug[3], -1}, {&hug[3], -2}, {&fixed[0], -10}};
    EXPECT_EQ(solver.updateConstants(impossible), SolverResult::Unsatisfiable);
    EXPECT_EQ(fixed[0].expression().constant, wallWas);
    EXPECT_EQ(hug[3].expression().constant, hugWas);
    solver.updateVariables();
    EXPECT_NEAR(wall.value(), -wallWas, 1e-9);
    // The redundant row cannot move alone; what came before it in the batch holds.
    const Solver::ConstantChange contradicting[] = {{&hug[5], -33}, {&redundant, -2}};
    EXPECT_EQ(solver.updateConstants(contradicting), SolverResult::Unsatisfiable);
    EXPECT_EQ(redundant.expression().constant, 0);
    EXPECT_EQ(hug[5].expression().constant, -33);
    solver.updateVariables();
    EXPECT_NEAR(left[0].value(), 0, 1e-9);
    const Constraint stranger = width[0] == 3;
    // The constraint that was never added is reported, but the change listed after it is still
    // carried out.
    const Solver::ConstantChange unknown[] = {{&stranger, -4}, {&hug[0], -9}};
    EXPECT_EQ(solver.updateConstants(unknown), SolverResult::Unknown);
    EXPECT_EQ(hug[0].expression().constant, -9);
}
