#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::cassowary {

// Strengths of optional constraints. The solver minimises the weighted sum of
// the errors of optional constraints; required ones hold exactly or are refused.
namespace strength {
inline constexpr double required = 1001001000.0;
inline constexpr double strong = 1000000.0;
inline constexpr double medium = 1000.0;
inline constexpr double weak = 1.0;

// Maps a layout priority (1...1000) onto a weight. 1000 and above is required.
// Weights grow tenfold every 166 points, so a constraint at 750 outweighs a
// thousand conflicting ones at 250, and any higher priority beats a lower one
// on a single conflict.
double fromPriority(double priority);
}  // namespace strength

// An unknown of the system. Copies refer to the same unknown; its value is
// written by `Solver::updateVariables`.
class Variable {
public:
    Variable() : data_(std::make_shared<Data>()) {}
    explicit Variable(std::string name) : data_(std::make_shared<Data>()) { data_->name = std::move(name); }

    double value() const { return data_->value; }
    // Copies share the unknown, so a const copy may write its value.
    void setValue(double v) const { data_->value = v; }
    const std::string& name() const { return data_->name; }
    const void* id() const { return data_.get(); }

    bool operator==(const Variable& o) const { return data_ == o.data_; }
    bool operator<(const Variable& o) const { return data_ < o.data_; }

private:
    struct Data {
        std::string name;
        double value = 0;
    };
    std::shared_ptr<Data> data_;
};

struct Term {
    Variable variable;
    double coefficient = 1;
};

// sum(coefficient * variable) + constant
struct Expression {
    std::vector<Term> terms;
    double constant = 0;

    Expression() = default;
    Expression(double c) : constant(c) {}             // NOLINT: numbers read as expressions
    Expression(const Variable& v) : terms{{v, 1}} {}  // NOLINT
    Expression(Term t) : terms{std::move(t)} {}       // NOLINT
};

Expression operator*(const Variable& v, double k);
Expression operator*(double k, const Variable& v);
Expression operator*(Expression e, double k);
Expression operator+(Expression a, const Expression& b);
Expression operator-(Expression a, const Expression& b);

enum class Relation { LessOrEqual, Equal, GreaterOrEqual };

// `expression relation 0` at a strength. Copies refer to the same constraint.
class Constraint {
public:
    Constraint() = default;
    Constraint(Expression expression, Relation relation, double strength = strength::required);

    const Expression& expression() const { return data_->expression; }
    Relation relation() const { return data_->relation; }
    double strength() const { return data_->strength; }
    bool isRequired() const { return data_->strength >= strength::required; }
    bool isNull() const { return !data_; }
    const void* id() const { return data_.get(); }

    bool operator==(const Constraint& o) const { return data_ == o.data_; }
    bool operator<(const Constraint& o) const { return data_ < o.data_; }

private:
    friend class Solver;
    struct Data {
        Expression expression;
        Relation relation = Relation::Equal;
        double strength = strength::required;
    };
    std::shared_ptr<Data> data_;
};

// lhs relation rhs, as `lhs - rhs relation 0`.
Constraint operator==(const Expression& lhs, const Expression& rhs);
Constraint operator<=(const Expression& lhs, const Expression& rhs);
Constraint operator>=(const Expression& lhs, const Expression& rhs);
Constraint withStrength(const Constraint& c, double strength);

enum class SolverResult {
    Ok,
    Unsatisfiable,       // a required constraint conflicts with others; nothing changed
    Duplicate,           // the constraint is already in the solver
    Unknown,             // the constraint or edit variable is not in the solver
    BadRequiredStrength  // edit variables cannot be required
};

// An incremental linear constraint solver: a simplex tableau kept optimal as
// constraints come and go, re-optimised with the dual simplex when only
// constants change (edit variables, constant updates).
class Solver {
public:
    Solver();
    ~Solver();
    Solver(const Solver&) = delete;
    Solver& operator=(const Solver&) = delete;

    SolverResult addConstraint(const Constraint& constraint);
    SolverResult removeConstraint(const Constraint& constraint);
    bool hasConstraint(const Constraint& constraint) const;
    // A required equality that others already implied is held only through
    // them: removing one of those may leave it unenforced.
    bool hasRedundantConstraint() const;
    std::size_t constraintCount() const;
    // Variables some constraint in the solver mentions (or its tableau still does).
    std::size_t variableCount() const;

    // Changes the constant of a constraint already in the solver, keeping the
    // tableau: the cheap path for moving things without re-adding them.
    SolverResult updateConstant(const Constraint& constraint, double constant);
    // Changes several constants, then restores feasibility once: a view's
    // hugging and resisting move together, and one at a time the first
    // would pivot the solution away for the second to pivot it back. On
    // `Unsatisfiable` the changes that did not hold are undone.
    struct ConstantChange {
        const Constraint* constraint;
        double constant;
    };
    SolverResult updateConstants(std::span<const ConstantChange> changes);

    SolverResult addEditVariable(const Variable& variable, double strength);
    SolverResult removeEditVariable(const Variable& variable);
    bool hasEditVariable(const Variable& variable) const;
    SolverResult suggestValue(const Variable& variable, double value);

    // Writes the current solution into every variable the solver knows.
    void updateVariables();
    // Drops every constraint and variable.
    void reset();

private:
    struct Impl;
    enum class Shift : unsigned char;
    // Moves one constant in the tableau, leaving the rows it made infeasible
    // for the dual simplex.
    Shift shiftConstant(const Constraint& constraint, double constant);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::cassowary
