#include "platform/layout/Solver.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::cassowary {

namespace strength {
double fromPriority(double priority) {
    if (priority >= 1000) return required;
    const double p = std::max(priority, 1.0);
    // Views ask for their whole-number priorities on every change of their
    // own size: each is worked out once, here, as any other priority is.
    thread_local std::array<double, 1000> whole = [] {
        std::array<double, 1000> out{};
        out.fill(-1);
        return out;
    }();
    const bool isWhole = p == std::floor(p);
    if (isWhole && whole[static_cast<std::size_t>(p)] >= 0) return whole[static_cast<std::size_t>(p)];
    const double weight = std::pow(10.0, p * 6.0 / 1000.0);
    if (isWhole) whole[static_cast<std::size_t>(p)] = weight;
    return weight;
}
}  // namespace strength

Expression operator*(const Variable& v, double k) {
    return Expression(Term{v, k});
}
Expression operator*(double k, const Variable& v) {
    return Expression(Term{v, k});
}
Expression operator*(Expression e, double k) {
    for (auto& t : e.terms) t.coefficient *= k;
    e.constant *= k;
    return e;
}
Expression operator+(Expression a, const Expression& b) {
    a.terms.insert(a.terms.end(), b.terms.begin(), b.terms.end());
    a.constant += b.constant;
    return a;
}
Expression operator-(Expression a, const Expression& b) {
    return std::move(a) + b * -1.0;
}

Constraint::Constraint(Expression expression, Relation relation, double strength) : data_(std::make_shared<Data>()) {
    // Merge repeated variables so the tableau sees each once, in the order
    // they first appear. A layout constraint names a handful: a scan of those
    // merged so far costs less than a map made for each.
    data_->expression.constant = expression.constant;
    auto& terms = data_->expression.terms;
    terms.reserve(expression.terms.size());
    for (auto& t : expression.terms) {
        const auto seen = std::find_if(terms.begin(), terms.end(),
                                       [&](const Term& kept) { return kept.variable == t.variable; });
        if (seen != terms.end()) {
            seen->coefficient += t.coefficient;
        } else {
            terms.push_back({std::move(t.variable), 0.0 + t.coefficient});
        }
    }
    std::erase_if(terms, [](const Term& t) { return t.coefficient == 0; });
    data_->relation = relation;
    data_->strength = std::clamp(strength, 0.0, strength::required);
}

Constraint operator==(const Expression& lhs, const Expression& rhs) {
    return {lhs - rhs, Relation::Equal};
}
Constraint operator<=(const Expression& lhs, const Expression& rhs) {
    return {lhs - rhs, Relation::LessOrEqual};
}
Constraint operator>=(const Expression& lhs, const Expression& rhs) {
    return {lhs - rhs, Relation::GreaterOrEqual};
}
Constraint withStrength(const Constraint& c, double s) {
    return {c.expression(), c.relation(), s};
}

namespace {

constexpr double kEpsilon = 1.0e-8;
bool nearZero(double v) {
    return std::abs(v) < kEpsilon;
}

// External symbols stand for variables and are unrestricted; slack and error
// symbols are restricted to >= 0; dummies mark required equalities and must stay 0.
enum class SymbolType : std::uint8_t { Invalid, External, Slack, Error, Dummy };

struct Symbol {
    std::uint64_t id = 0;
    SymbolType type = SymbolType::Invalid;
    bool valid() const { return type != SymbolType::Invalid; }
    bool operator<(const Symbol& o) const { return id < o.id; }
    bool operator==(const Symbol& o) const { return id == o.id; }
    bool isPivotable() const { return type == SymbolType::Slack || type == SymbolType::Error; }
};

// basic = constant + sum(cells), cells kept sorted by symbol id so choices
// among symbols are deterministic (the lowest id wins ties, which avoids cycling).
class Row {
public:
    struct Cell {
        Symbol symbol;
        double coefficient;
    };

    Row() = default;
    explicit Row(double constant) : constant_(constant) {}

    double constant() const { return constant_; }
    const std::vector<Cell>& cells() const { return cells_; }

    double add(double v) { return constant_ += v; }

    void insert(Symbol s, double coefficient = 1.0) {
        auto it = find(s);
        if (it != cells_.end() && it->symbol == s) {
            it->coefficient += coefficient;
            if (nearZero(it->coefficient)) cells_.erase(it);
        } else if (!nearZero(coefficient)) {
            cells_.insert(it, Cell{s, coefficient});
        }
    }

    void insert(const Row& other, double coefficient = 1.0) {
        constant_ += other.constant_ * coefficient;
        for (const auto& c : other.cells_) insert(c.symbol, c.coefficient * coefficient);
    }

    void remove(Symbol s) {
        auto it = find(s);
        if (it != cells_.end() && it->symbol == s) cells_.erase(it);
    }

    void reverseSign() {
        constant_ = -constant_;
        for (auto& c : cells_) c.coefficient = -c.coefficient;
    }

    // Solves `0 = constant + cells` for `s`, which leaves the row.
    void solveFor(Symbol s) {
        auto it = find(s);
        const double k = -1.0 / it->coefficient;
        cells_.erase(it);
        constant_ *= k;
        for (auto& c : cells_) c.coefficient *= k;
    }

    // Solves `lhs = constant + cells` for `rhs`.
    void solveFor(Symbol lhs, Symbol rhs) {
        insert(lhs, -1.0);
        solveFor(rhs);
    }

    double coefficientFor(Symbol s) const {
        auto it =
            std::lower_bound(cells_.begin(), cells_.end(), s, [](const Cell& c, Symbol x) { return c.symbol < x; });
        return it != cells_.end() && it->symbol == s ? it->coefficient : 0.0;
    }

    // Replaces `s` by the expression in `row`.
    bool substitute(Symbol s, const Row& row) {
        auto it = find(s);
        if (it == cells_.end() || !(it->symbol == s)) return false;
        const double k = it->coefficient;
        cells_.erase(it);
        insert(row, k);
        return true;
    }

private:
    std::vector<Cell>::iterator find(Symbol s) {
        return std::lower_bound(cells_.begin(), cells_.end(), s, [](const Cell& c, Symbol x) { return c.symbol < x; });
    }

    double constant_ = 0;
    std::vector<Cell> cells_;
};

struct SymbolHash {
    std::size_t operator()(const Symbol& s) const { return std::hash<std::uint64_t>()(s.id); }
};

// Rows by basic symbol. Hashed for speed; every choice made while walking
// them breaks ties by symbol id, so results do not depend on the order.
// `shape` moves whenever a row comes or goes: until then a row stays where
// it is, and so do pointers to it.
class RowMap : public std::unordered_map<Symbol, Row, SymbolHash> {
    using Base = std::unordered_map<Symbol, Row, SymbolHash>;

public:
    template <typename... A>
    auto emplace(A&&... a) {
        ++shape;
        return Base::emplace(std::forward<A>(a)...);
    }
    template <typename A>
    auto erase(A&& a) {
        ++shape;
        return Base::erase(std::forward<A>(a));
    }
    void clear() {
        ++shape;
        Base::clear();
    }
    std::uint64_t shape = 0;
};

struct Tag {
    Symbol marker;
    Symbol other;
    double markerCoefficient = 0;  // of the marker in the constraint's original row
    std::uint64_t sequence = 0;    // order of addition, for rebuilding
    // The rows that mention the marker, as of a shape of the rows: which
    // rows mention a symbol changes only as rows come and go, and a view's
    // size moves its constant again and again in between.
    std::vector<Symbol> markerRows;
    std::uint64_t markerRowsShape = ~std::uint64_t(0);
};

struct EditInfo {
    Constraint constraint;
    double strength = 0;
};

}  // namespace

struct Solver::Impl {
    std::map<Constraint, Tag> constraints;
    RowMap rows;
    // Each variable with the number of constraints that mention it: one no
    // constraint mentions leaves, or views laid out and gone would stay for good.
    struct Known {
        Symbol symbol;
        int uses = 0;
    };
    std::map<Variable, Known> variables;
    // Each variable with the row that holds its value (null: not basic, 0),
    // as of the rows' shape and the variables' count they were read at: a
    // solve that only moved constants writes values without a look-up.
    struct Reading {
        const Variable* variable;
        const Row* row;
    };
    std::vector<Reading> readings;
    std::uint64_t readAtShape = ~std::uint64_t(0);
    std::uint64_t variablesShape = 0, readAtVariables = 0;
    std::map<Variable, EditInfo> edits;
    std::vector<Symbol> infeasible;
    Row objective;
    std::unique_ptr<Row> artificial;
    std::uint64_t nextId = 1;
    std::uint64_t nextSequence = 1;

    Symbol newSymbol(SymbolType type) { return Symbol{nextId++, type}; }

    // The variable's symbol, counting one more constraint that mentions it.
    Symbol useSymbol(const Variable& v) {
        auto it = variables.find(v);
        if (it == variables.end()) {
            it = variables.emplace(v, Known{newSymbol(SymbolType::External)}).first;
            ++variablesShape;
        }
        ++it->second.uses;
        return it->second.symbol;
    }

    // A removed constraint no longer mentions its variables; those nothing
    // mentions leave with their rows. A symbol still in a row stays.
    void release(const Constraint& c) {
        for (const auto& term : c.expression().terms) {
            if (nearZero(term.coefficient)) continue;
            auto it = variables.find(term.variable);
            if (it == variables.end() || --it->second.uses > 0) continue;
            const Symbol s = it->second.symbol;
            if (auto row = rows.find(s); row != rows.end()) {
                rows.erase(row);
            } else {
                const auto mentions = [s](const Row& r) { return r.coefficientFor(s) != 0; };
                if (mentions(objective) || (artificial && mentions(*artificial)) ||
                    std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return mentions(r.second); }))
                    continue;
            }
            // Free, it reads as any unconstrained variable does.
            Variable(it->first).setValue(0);
            variables.erase(it);
            ++variablesShape;
        }
    }

    // The constraint as a row over the current parametric symbols.
    Row createRow(const Constraint& c, Tag& tag) {
        const Expression& expr = c.expression();
        Row row(expr.constant);
        for (const auto& term : expr.terms) {
            if (nearZero(term.coefficient)) continue;
            const Symbol s = useSymbol(term.variable);
            auto basic = rows.find(s);
            if (basic != rows.end())
                row.insert(basic->second, term.coefficient);
            else
                row.insert(s, term.coefficient);
        }
        const double strength = c.strength();
        switch (c.relation()) {
            case Relation::LessOrEqual:
            case Relation::GreaterOrEqual: {
                const double k = c.relation() == Relation::LessOrEqual ? 1.0 : -1.0;
                const Symbol slack = newSymbol(SymbolType::Slack);
                tag.marker = slack;
                tag.markerCoefficient = k;
                row.insert(slack, k);
                if (!c.isRequired()) {
                    const Symbol error = newSymbol(SymbolType::Error);
                    tag.other = error;
                    row.insert(error, -k);
                    objective.insert(error, strength);
                }
                break;
            }
            case Relation::Equal:
                if (!c.isRequired()) {
                    const Symbol plus = newSymbol(SymbolType::Error);
                    const Symbol minus = newSymbol(SymbolType::Error);
                    tag.marker = plus;
                    tag.markerCoefficient = -1.0;
                    tag.other = minus;
                    row.insert(plus, -1.0);
                    row.insert(minus, 1.0);
                    objective.insert(plus, strength);
                    objective.insert(minus, strength);
                } else {
                    const Symbol dummy = newSymbol(SymbolType::Dummy);
                    tag.marker = dummy;
                    tag.markerCoefficient = 1.0;
                    row.insert(dummy);
                }
                break;
        }
        if (row.constant() < 0) row.reverseSign();
        return row;
    }

    static bool allDummies(const Row& row) {
        return std::all_of(row.cells().begin(), row.cells().end(),
                           [](const Row::Cell& c) { return c.symbol.type == SymbolType::Dummy; });
    }

    // The symbol the new row is solved for, or invalid when an artificial
    // variable is needed. `unsatisfiable` is set for a redundant row that contradicts.
    Symbol chooseSubject(const Row& row, const Tag& tag, std::uint64_t freshFrom, bool& unsatisfiable) {
        // A variable no other row mentions yet needs no substitution at all.
        for (const auto& c : row.cells())
            if (c.symbol.type == SymbolType::External && c.symbol.id >= freshFrom) return c.symbol;
        for (const auto& c : row.cells())
            if (c.symbol.type == SymbolType::External) return c.symbol;
        if (tag.marker.isPivotable() && row.coefficientFor(tag.marker) < 0) return tag.marker;
        if (tag.other.isPivotable() && row.coefficientFor(tag.other) < 0) return tag.other;
        if (allDummies(row)) {
            if (!nearZero(row.constant())) unsatisfiable = true;
            return tag.marker;
        }
        return {};
    }

    void substitute(Symbol s, const Row& row) {
        for (auto& [basic, r] : rows) {
            r.substitute(s, row);
            if (basic.type != SymbolType::External && r.constant() < 0) infeasible.push_back(basic);
        }
        objective.substitute(s, row);
        if (artificial) artificial->substitute(s, row);
    }

    static Symbol enteringSymbol(const Row& objective) {
        for (const auto& c : objective.cells())
            if (c.symbol.type != SymbolType::Dummy && c.coefficient < 0) return c.symbol;
        return {};
    }

    RowMap::iterator leavingRow(Symbol entering) {
        double ratio = std::numeric_limits<double>::max();
        auto found = rows.end();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            if (it->first.type == SymbolType::External) continue;
            const double k = it->second.coefficientFor(entering);
            if (k < 0) {
                const double r = -it->second.constant() / k;
                if (r < ratio || (r == ratio && it->first.id < found->first.id)) {
                    ratio = r;
                    found = it;
                }
            }
        }
        return found;
    }

    // Primal simplex on `objective`; false when it is unbounded (cannot
    // happen for the objectives built here, but never loop on it).
    bool optimize(Row& obj) {
        for (;;) {
            const Symbol entering = enteringSymbol(obj);
            if (!entering.valid()) return true;
            auto it = leavingRow(entering);
            if (it == rows.end()) return false;
            const Symbol leaving = it->first;
            Row row = std::move(it->second);
            rows.erase(it);
            row.solveFor(leaving, entering);
            substitute(entering, row);
            rows.emplace(entering, std::move(row));
        }
    }

    // Dual simplex: restores feasibility after constants changed.
    bool dualOptimize() {
        while (!infeasible.empty()) {
            const Symbol leaving = infeasible.back();
            infeasible.pop_back();
            auto it = rows.find(leaving);
            if (it == rows.end() || nearZero(it->second.constant()) || it->second.constant() >= 0) continue;
            Symbol entering;
            double ratio = std::numeric_limits<double>::max();
            for (const auto& c : it->second.cells()) {
                if (c.coefficient > 0 && c.symbol.type != SymbolType::Dummy) {
                    const double r = objective.coefficientFor(c.symbol) / c.coefficient;
                    if (r < ratio) {
                        ratio = r;
                        entering = c.symbol;
                    }
                }
            }
            if (!entering.valid()) {
                infeasible.clear();
                return false;
            }
            Row row = std::move(it->second);
            rows.erase(it);
            row.solveFor(leaving, entering);
            substitute(entering, row);
            rows.emplace(entering, std::move(row));
        }
        return true;
    }

    // Phase one for a row with no easy subject: minimise an artificial
    // variable equal to the row; the constraint holds when it reaches zero.
    bool addWithArtificialVariable(const Row& row) {
        const Symbol art = newSymbol(SymbolType::Slack);
        rows.emplace(art, row);
        artificial = std::make_unique<Row>(row);
        optimize(*artificial);
        const bool success = nearZero(artificial->constant());
        artificial.reset();

        auto it = rows.find(art);
        if (it != rows.end()) {
            Row r = std::move(it->second);
            rows.erase(it);
            if (r.cells().empty()) return success;
            Symbol entering;
            for (const auto& c : r.cells())
                if (c.symbol.isPivotable()) {
                    entering = c.symbol;
                    break;
                }
            if (!entering.valid()) return false;
            r.solveFor(art, entering);
            substitute(entering, r);
            rows.emplace(entering, std::move(r));
        }
        for (auto& [basic, r] : rows) r.remove(art);
        objective.remove(art);
        return success;
    }

    // Adds without any rollback; false when the constraint cannot hold, in
    // which case the tableau is no longer trustworthy and must be rebuilt.
    bool addUnchecked(const Constraint& c, Tag& tag) {
        const std::uint64_t freshFrom = nextId;
        Row row = createRow(c, tag);
        bool unsatisfiable = false;
        Symbol subject = chooseSubject(row, tag, freshFrom, unsatisfiable);
        if (unsatisfiable) return false;
        if (!subject.valid()) {
            if (!addWithArtificialVariable(row)) return false;
        } else {
            row.solveFor(subject);
            // Error and slack symbols are in the objective even when new; a new
            // variable is nowhere else yet.
            if (subject.type != SymbolType::External || subject.id < freshFrom) substitute(subject, row);
            rows.emplace(subject, std::move(row));
        }
        return optimize(objective);
    }

    void removeMarkerEffects(Symbol marker, double strength) {
        auto it = rows.find(marker);
        if (it != rows.end())
            objective.insert(it->second, -strength);
        else
            objective.insert(marker, -strength);
    }

    RowMap::iterator markerLeavingRow(Symbol marker) {
        const double dmax = std::numeric_limits<double>::max();
        double r1 = dmax, r2 = dmax;
        auto first = rows.end(), second = rows.end(), third = rows.end();
        for (auto it = rows.begin(); it != rows.end(); ++it) {
            const double k = it->second.coefficientFor(marker);
            if (k == 0) continue;
            if (it->first.type == SymbolType::External) {
                if (third == rows.end() || it->first.id < third->first.id) third = it;
            } else if (k < 0) {
                const double r = -it->second.constant() / k;
                if (r < r1 || (r == r1 && it->first.id < first->first.id)) {
                    r1 = r;
                    first = it;
                }
            } else {
                const double r = it->second.constant() / k;
                if (r < r2 || (r == r2 && it->first.id < second->first.id)) {
                    r2 = r;
                    second = it;
                }
            }
        }
        if (first != rows.end()) return first;
        if (second != rows.end()) return second;
        return third;
    }

    bool removeUnchecked(const Constraint& c, const Tag& tag) {
        if (tag.marker.type == SymbolType::Error) removeMarkerEffects(tag.marker, c.strength());
        if (tag.other.type == SymbolType::Error) removeMarkerEffects(tag.other, c.strength());
        auto it = rows.find(tag.marker);
        if (it != rows.end()) {
            rows.erase(it);
        } else {
            auto leaving = markerLeavingRow(tag.marker);
            if (leaving == rows.end()) return false;
            const Symbol s = leaving->first;
            Row row = std::move(leaving->second);
            rows.erase(leaving);
            row.solveFor(s, tag.marker);
            substitute(tag.marker, row);
        }
        return optimize(objective);
    }

    // Starts over from the constraints that are kept, in their original order.
    void rebuild() {
        std::vector<std::pair<std::uint64_t, Constraint>> ordered;
        ordered.reserve(constraints.size());
        for (const auto& [c, tag] : constraints) ordered.emplace_back(tag.sequence, c);
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        constraints.clear();
        rows.clear();
        variables.clear();
        ++variablesShape;
        infeasible.clear();
        objective = Row();
        artificial.reset();
        for (const auto& [seq, c] : ordered) {
            Tag tag;
            tag.sequence = seq;
            // Every kept constraint held together before, so this succeeds.
            if (addUnchecked(c, tag)) constraints.emplace(c, tag);
        }
    }

    SolverResult add(const Constraint& c) {
        if (c.isNull()) return SolverResult::Unknown;
        if (constraints.count(c)) return SolverResult::Duplicate;
        Tag tag;
        tag.sequence = nextSequence++;
        if (!addUnchecked(c, tag)) {
            rebuild();
            return SolverResult::Unsatisfiable;
        }
        constraints.emplace(c, tag);
        return SolverResult::Ok;
    }

    SolverResult remove(const Constraint& c) {
        auto it = constraints.find(c);
        if (it == constraints.end()) return SolverResult::Unknown;
        const Tag tag = it->second;
        constraints.erase(it);
        // A rebuild counts again from the constraints kept.
        if (removeUnchecked(c, tag))
            release(c);
        else
            rebuild();
        return SolverResult::Ok;
    }
};

Solver::Solver() : impl_(std::make_unique<Impl>()) {}
Solver::~Solver() = default;

SolverResult Solver::addConstraint(const Constraint& constraint) {
    return impl_->add(constraint);
}

SolverResult Solver::removeConstraint(const Constraint& constraint) {
    for (auto it = impl_->edits.begin(); it != impl_->edits.end(); ++it)
        if (it->second.constraint == constraint) {
            impl_->edits.erase(it);
            break;
        }
    return impl_->remove(constraint);
}

bool Solver::hasConstraint(const Constraint& constraint) const {
    return impl_->constraints.count(constraint) > 0;
}
bool Solver::hasRedundantConstraint() const {
    for (const auto& [basic, row] : impl_->rows)
        if (basic.type == SymbolType::Dummy) return true;
    return false;
}

std::size_t Solver::constraintCount() const {
    return impl_->constraints.size();
}
std::size_t Solver::variableCount() const {
    return impl_->variables.size();
}

enum class Solver::Shift : unsigned char { Done, Unknown, Redundant };

SolverResult Solver::updateConstant(const Constraint& constraint, double constant) {
    const ConstantChange change{&constraint, constant};
    return updateConstants({&change, 1});
}

SolverResult Solver::updateConstants(std::span<const ConstantChange> changes) {
    Impl& d = *impl_;
    // What each constant shifted since the tableau was last feasible was, to
    // go back to when they contradict. Few come at once: kept on the stack.
    using Old = std::pair<const Constraint*, double>;
    constexpr std::size_t kKept = 8;
    std::array<Old, kKept> kept;
    std::vector<Old> more;
    std::size_t shiftedCount = 0;
    const auto remember = [&](const Constraint* c, double old) {
        if (shiftedCount < kKept)
            kept[shiftedCount] = {c, old};
        else
            more.emplace_back(c, old);
        ++shiftedCount;
    };
    const auto settle = [&] {
        if (d.dualOptimize()) {
            shiftedCount = 0;
            more.clear();
            return true;
        }
        // The new values contradict required constraints: go back to the old
        // ones, latest first, so a constraint changed twice ends as it began.
        for (std::size_t i = shiftedCount; i-- > 0;) {
            const Old& o = i < kKept ? kept[i] : more[i - kKept];
            o.first->data_->expression.constant = o.second;
        }
        d.rebuild();
        return false;
    };
    SolverResult result = SolverResult::Ok;
    for (const auto& change : changes) {
        const Constraint& constraint = *change.constraint;
        const double old = constraint.isNull() ? 0 : constraint.data_->expression.constant;
        switch (shiftConstant(constraint, change.constant)) {
            case Shift::Done:
                if (old != change.constant) remember(&constraint, old);
                break;
            case Shift::Unknown:
                result = SolverResult::Unknown;
                break;
            case Shift::Redundant: {
                // Only a full re-add tells whether a redundant row still holds,
                // and that needs a feasible tableau.
                if (!settle()) return SolverResult::Unsatisfiable;
                d.remove(constraint);
                constraint.data_->expression.constant = change.constant;
                if (d.add(constraint) == SolverResult::Ok) break;
                constraint.data_->expression.constant = old;
                d.add(constraint);
                return SolverResult::Unsatisfiable;
            }
        }
    }
    if (!settle()) return SolverResult::Unsatisfiable;
    return result;
}

Solver::Shift Solver::shiftConstant(const Constraint& constraint, double constant) {
    Impl& d = *impl_;
    auto it = d.constraints.find(constraint);
    if (it == d.constraints.end()) return Shift::Unknown;
    const double old = constraint.data_->expression.constant;
    const double delta = constant - old;
    if (delta == 0) return Shift::Done;
    Tag& tag = it->second;

    // A basic dummy means the row was redundant; a new constant may make it
    // contradict.
    auto markerRow = d.rows.find(tag.marker);
    if (tag.marker.type == SymbolType::Dummy && markerRow != d.rows.end()) return Shift::Redundant;

    constraint.data_->expression.constant = constant;
    // The original row reads `expr + m*marker (+ error terms) = 0`. Raising the
    // expression's constant by delta is the same as shifting the marker by
    // delta/m, so only the constants of the rows that mention it move.
    const double m = tag.markerCoefficient;
    auto mark = [&](Symbol basic, Row& row) {
        if (basic.type != SymbolType::External && row.constant() < 0) d.infeasible.push_back(basic);
    };
    if (markerRow != d.rows.end()) {
        markerRow->second.add(-delta / m);
        mark(markerRow->first, markerRow->second);
    } else if (auto otherRow = d.rows.find(tag.other); tag.other.valid() && otherRow != d.rows.end()) {
        // Error terms enter with the opposite sign to the marker.
        otherRow->second.add(delta / m);
        mark(otherRow->first, otherRow->second);
    } else {
        if (tag.markerRowsShape != d.rows.shape) {
            tag.markerRows.clear();
            for (const auto& [basic, row] : d.rows)
                if (row.coefficientFor(tag.marker) != 0) tag.markerRows.push_back(basic);
            tag.markerRowsShape = d.rows.shape;
        }
        for (const Symbol basic : tag.markerRows) {
            Row& row = d.rows.find(basic)->second;
            row.add(row.coefficientFor(tag.marker) * delta / m);
            mark(basic, row);
        }
    }
    return Shift::Done;
}

SolverResult Solver::addEditVariable(const Variable& variable, double s) {
    if (impl_->edits.count(variable)) return SolverResult::Duplicate;
    if (s >= strength::required) return SolverResult::BadRequiredStrength;
    Constraint c(Expression(variable), Relation::Equal, s);
    const SolverResult r = impl_->add(c);
    if (r != SolverResult::Ok) return r;
    impl_->edits.emplace(variable, EditInfo{c, s});
    return SolverResult::Ok;
}

SolverResult Solver::removeEditVariable(const Variable& variable) {
    auto it = impl_->edits.find(variable);
    if (it == impl_->edits.end()) return SolverResult::Unknown;
    const Constraint c = it->second.constraint;
    impl_->edits.erase(it);
    return impl_->remove(c);
}

bool Solver::hasEditVariable(const Variable& variable) const {
    return impl_->edits.count(variable) > 0;
}

SolverResult Solver::suggestValue(const Variable& variable, double value) {
    auto it = impl_->edits.find(variable);
    if (it == impl_->edits.end()) return SolverResult::Unknown;
    // The edit constraint is `variable + constant = 0`.
    return updateConstant(it->second.constraint, -value);
}

void Solver::updateVariables() {
    Impl& d = *impl_;
    if (d.readAtShape != d.rows.shape || d.readAtVariables != d.variablesShape) {
        d.readings.clear();
        d.readings.reserve(d.variables.size());
        for (const auto& [var, known] : d.variables) {
            auto it = d.rows.find(known.symbol);
            d.readings.push_back({&var, it == d.rows.end() ? nullptr : &it->second});
        }
        d.readAtShape = d.rows.shape;
        d.readAtVariables = d.variablesShape;
    }
    for (const auto& r : d.readings) r.variable->setValue(r.row ? r.row->constant() : 0.0);
}

void Solver::reset() {
    impl_ = std::make_unique<Impl>();
}

}  // namespace platform::cassowary
