// Levenberg-Marquardt in More's trust-region form: each step is damped just enough to stay within a radius, which
// grows or shrinks as the linear model proves right or wrong.

#include "numeric/kernels/least_squares.h"

#include "numeric/kernels/pivoted_qr.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace solvane::kernels {
namespace {

using vector = std::vector<double>;

constexpr double dwarf = 1e-38;
constexpr double radius_slack = 0.1; // a step this near to the radius is near enough
constexpr int damping_iteration_limit = 10;
constexpr double least_accepted_agreement = 1e-4;

double square(double x) {
    return x * x;
}

double scaled_norm(const vector& scales, const vector& x) {
    vector scaled(x.size());
    std::ranges::transform(scales, x, scaled.begin(), std::multiplies());
    return euclidean_norm(scaled);
}

// The gradient of half the sum of squares, in the order of R's columns.
vector gradient_of(const qr_factors& model) {
    // With J P = Q R, the gradient J^T f is R^T (Q^T f) up to the column order. Entry `place`
    // belongs to the unknown model.order[place], so callers must map it before they use scales or
    // norms.
    vector gradient;
    for (int column = 0; column < model.r.columns(); ++column) {
        const auto elements = model.r.column(column);
        gradient.push_back(std::inner_product(elements.begin(), elements.end(), model.rotated_b.begin(), 0.0));
    }
    return gradient;
}

// The step, to be subtracted from x, for one value of the damping parameter.
class damped_step {
public:
    damped_step(const qr_factors& model, const vector& scales, double damping)
        : solution_(qr_solve(model, weights(scales, damping))), length_(scaled_norm(scales, solution_.x)) {}

    [[nodiscard]] const vector& x() const { return solution_.x; }
    [[nodiscard]] double length() const { return length_; }

    // The change of the damping that Newton's method asks for to bring the length to the radius. It is 0 for a
    // singular model, where no such change is known.
    [[nodiscard]] double correction(const qr_factors& model, const vector& scales, double radius) const {
        // Forward substitution with the transposed triangle. `solved` is as long as the number of
        // places done, so the inner product covers just the terms already known.
        vector solved;
        for (int place = 0; place < model.r.columns(); ++place) {
            const int unknown = model.order[place];
            const auto column = solution_.triangle.column(place);
            if (column[place] == 0)
                return 0;
            const double known = std::inner_product(solved.begin(), solved.end(), column.begin(), 0.0);
            solved.push_back((scales[unknown] * (scales[unknown] * x()[unknown] / length_) - known) / column[place]);
        }
        const double norm = euclidean_norm(solved);
        // Positive when the step is too long, which asks for more damping, and negative when it is
        // too short.
        return (length_ - radius) / radius / norm / norm;
    }

private:
    // Damping enters the least-squares problem as extra rows whose squares are summed, hence the
    // square root.
    static vector weights(vector scales, double damping) {
        for (double& scale : scales)
            scale *= std::sqrt(damping);
        return scales;
    }

    // Declared before length_, which is computed from it.
    damped_solution solution_;
    double length_;
};

// Finds the damping for which the step just reaches the radius, starting from the last one; 0 if it stays inside.
damped_step lm_parameter(const qr_factors& model, const vector& scales, double radius, double& damping) {
    // The undamped step comes first. With a radius of 10, a length of up to 11 is taken as it is,
    // and the damping of 0 later tells update_radius that the radius did not hold the step back.
    damped_step step(model, scales, 0);
    double excess = step.length() - radius;
    if (excess <= radius_slack * radius) {
        damping = 0;
        return step;
    }

    vector gradient = gradient_of(model);
    // The radius is measured in scaled unknowns, so the gradient is scaled to match. Scales are
    // never 0, because update_scales replaces zeros by 1.
    for (std::size_t place = 0; place < gradient.size(); ++place)
        gradient[place] /= scales[model.order[place]];
    const double steepness = euclidean_norm(gradient);
    // The wanted damping is bracketed. Newton's correction from 0 cannot overshoot it, so it
    // serves as the lower bound; for a singular model the bound is 0. The damping left from the
    // previous step is then clamped into the bracket as the first guess.
    double lowest = step.correction(model, scales, radius);
    double highest = steepness / radius != 0 ? steepness / radius : dwarf / std::min(radius, 0.1);
    damping = std::min(std::max(damping, lowest), highest);
    if (damping == 0)
        damping = steepness / step.length();

    for (int iteration = 1;; ++iteration) {
        if (damping == 0)
            damping = std::max(dwarf, 0.001 * highest);
        step = damped_step(model, scales, damping);
        const double previous_excess = std::exchange(excess, step.length() - radius);
        // With no lower bound from the model, a step that is already inside the radius and did not
        // grow since the last try is taken, since less damping may never bring it to the radius.
        const bool cannot_lengthen = lowest == 0 && excess <= previous_excess && previous_excess < 0;
        if (std::abs(excess) <= radius_slack * radius || cannot_lengthen || iteration == damping_iteration_limit)
            return step;
        // A step that is too long shows that this damping is too small, and one that is too short
        // that it is too large, so one end of the bracket moves in.
        if (excess > 0)
            lowest = std::max(lowest, damping);
        else
            highest = std::min(highest, damping);
        damping = std::max(lowest, damping + step.correction(model, scales, radius));
    }
}

// How a trial step did, as fractions of the sum of squares.
struct reduction {
    double actual;
    double predicted;
    double slope; // of the model, along the step
    bool far_worse;

    // With no predicted gain the agreement counts as 0, so the step is rejected and the radius
    // shrinks.
    [[nodiscard]] double agreement() const { return predicted != 0 ? actual / predicted : 0; }

    [[nodiscard]] bool is_within(double tolerance) const {
        // Besides both reductions being small, the actual one may be at most twice the predicted
        // one; beyond that the model is not describing the function, and its small prediction
        // proves nothing.
        return std::abs(actual) <= tolerance && predicted <= tolerance && 0.5 * agreement() <= 1;
    }
};

class minimiser {
public:
    minimiser(const residual_function& f, vector& x, int residual_count, const lm_settings& settings)
        : f_(f), settings_(settings), x_(x), residuals_(residual_count) {}

    lm_info run() {
        std::optional<lm_info> end = evaluate(x_, residuals_);
        first_norm_ = norm_ = euclidean_norm(residuals_);
        while (!end)
            end = iterate();
        return *end;
    }

private:
    std::optional<lm_info> evaluate(const vector& x, std::span<double> residuals) {
        // The initial point, difference columns and trial steps all count towards the limit. A
        // value returned by the function ends the run with that value.
        ++evaluations_;
        return f_(x, residuals);
    }

    std::optional<lm_info> forward_difference_jacobian(real_matrix& jacobian) {
        // The step is relative to the unknown, and absolute where that is 0: an epsfcn of 1e-10
        // gives 1e-5, so 200 is moved by 2e-3 and 0 by 1e-5.
        const double relative_step = std::sqrt(std::max(settings_.epsfcn, machine_precision));
        for (int unknown = 0; unknown < jacobian.columns(); ++unknown) {
            const double wanted_step = relative_step * std::abs(x_[unknown]);
            const double step = wanted_step != 0 ? wanted_step : relative_step;
            vector stepped = x_;
            stepped[unknown] += step;
            // The column first receives the residuals at the moved point, and is then turned into
            // difference quotients in place.
            if (const std::optional<lm_info> end = evaluate(stepped, jacobian.column(unknown)))
                return end;
            for (int row = 0; row < jacobian.rows(); ++row)
                jacobian(row, unknown) = (jacobian(row, unknown) - residuals_[row]) / step;
        }
        return std::nullopt;
    }

    // Builds the linear model at x, and tries steps on it until one is accepted.
    std::optional<lm_info> iterate() {
        real_matrix jacobian(static_cast<int>(residuals_.size()), static_cast<int>(x_.size()));
        if (const std::optional<lm_info> end = forward_difference_jacobian(jacobian))
            return end;
        const qr_factors model = qr_factor(std::move(jacobian), residuals_);
        // Must precede largest_cosine and judge, which divide by the norm.
        if (norm_ == 0)
            return lm_info::point_settled;
        const double cosine = largest_cosine(model);
        if (cosine <= settings_.gtol)
            return lm_info::gradient_small;
        update_scales(model.column_norms);

        for (bool accepted = false; !accepted;) {
            const damped_step step = lm_parameter(model, scales_, radius_, damping_);
            // Until a step has been accepted the radius is only a guess made from the size of x,
            // so it is cut to the length of the step actually tried.
            if (!has_moved_)
                radius_ = std::min(radius_, step.length());
            vector trial = x_;
            subtract_multiple<double>(trial, 1, step.x());
            vector trial_residuals(residuals_.size());
            if (const std::optional<lm_info> end = evaluate(trial, trial_residuals))
                return end;

            // The order matters: judge needs the damping that made this step and the norm before
            // the move, update_radius changes the first and move_to the second. The ending tests
            // then see the new values.
            const reduction result = judge(model, step, euclidean_norm(trial_residuals));
            update_radius(result, step.length());
            accepted = result.agreement() >= least_accepted_agreement;
            if (accepted)
                move_to(std::move(trial), std::move(trial_residuals));
            // Tested after rejected steps too, which is what ends the loop when no step is ever
            // accepted: the radius keeps shrinking and the evaluations mount up.
            if (const std::optional<lm_info> end = reason_to_end(result, cosine))
                return end;
        }
        return std::nullopt;
    }

    // Of the angles between the residuals and the Jacobian's columns.
    [[nodiscard]] double largest_cosine(const qr_factors& model) const {
        const vector gradient = gradient_of(model);
        double largest = 0;
        for (std::size_t place = 0; place < gradient.size(); ++place) {
            if (const double column_norm = model.column_norms[model.order[place]]; column_norm != 0)
                largest = std::max(largest, std::abs(gradient[place] / norm_ / column_norm));
        }
        return largest;
    }

    // Each unknown is measured by the strongest effect that it has had.
    void update_scales(const vector& column_norms) {
        // Only the first model gets here. A column of zeros gets a scale of 1 so that it can be
        // divided by, and an x of zero length gets the bare factor as its radius.
        if (scales_.empty()) {
            scales_ = column_norms;
            std::ranges::replace(scales_, 0.0, 1.0);
            x_norm_ = scaled_norm(scales_, x_);
            radius_ = settings_.factor * (x_norm_ != 0 ? x_norm_ : 1);
        }
        for (std::size_t unknown = 0; unknown < scales_.size(); ++unknown)
            scales_[unknown] = std::max(scales_[unknown], column_norms[unknown]);
    }

    [[nodiscard]] reduction judge(const qr_factors& model, const damped_step& step, double trial_norm) const {
        // The change that the linear model expects in the residuals, R times the step, with the
        // step's elements picked in the order of R's columns.
        vector change(x_.size());
        for (int place = 0; place < model.r.columns(); ++place)
            subtract_multiple<double>(change, step.x()[model.order[place]], model.r.column(place));
        const double modelled = square(euclidean_norm(change) / norm_);
        const double damped = square(std::sqrt(damping_) * step.length() / norm_);
        // Written as a negation so that a trial norm that is not a number also counts as far
        // worse. The step then gets a reduction of -1 and is rejected.
        const bool far_worse = !(0.1 * trial_norm < norm_);
        return {far_worse ? -1 : 1 - square(trial_norm / norm_), modelled + 2 * damped, -(modelled + damped),
                far_worse};
    }

    void update_radius(const reduction& result, double step_length) {
        constexpr double poor = 0.25;
        constexpr double good = 0.75;
        constexpr double hardest_cut = 0.1;
        if (result.agreement() <= poor) {
            // The cut is the minimum of a parabola along the step, fitted to the slope at its
            // start and the sum at its end. A slope of -0.1 and an actual reduction of -0.3 give
            // 0.5 * -0.1 / -0.25 = 0.2.
            double cut = result.actual >= 0 ? 0.5 : 0.5 * result.slope / (result.slope + 0.5 * result.actual);
            if (result.far_worse || cut < hardest_cut)
                cut = hardest_cut;
            radius_ = cut * std::min(radius_, step_length / hardest_cut);
            // Damping moves against the radius, so that the next search starts from a fitting
            // guess: half the radius goes with twice the damping.
            damping_ /= cut;
        } else if (damping_ == 0 || result.agreement() >= good) {
            radius_ = 2 * step_length;
            damping_ /= 2;
        }
    }

    void move_to(vector x, vector residuals) {
        x_ = std::move(x);
        residuals_ = std::move(residuals);
        x_norm_ = scaled_norm(scales_, x_);
        norm_ = euclidean_norm(residuals_);
        has_moved_ = true;
    }

    [[nodiscard]] std::optional<lm_info> reason_to_end(const reduction& result, double cosine) const {
        // Compares the radius already updated for this step, in the same scaled units as x_norm_.
        const bool point_settled = radius_ <= settings_.xtol * x_norm_;
        if (result.is_within(settings_.ftol))
            return point_settled ? lm_info::both_settled : lm_info::sum_settled;
        if (point_settled)
            return lm_info::point_settled;
        // From here on the tests no longer depend on the caller's tolerances, apart from the
        // evaluation limit, so they end the run even when those are 0.
        if (norm_ / first_norm_ < square(machine_precision))
            return lm_info::residual_negligible;
        if (cosine <= machine_precision)
            return lm_info::gradient_stuck;
        if (radius_ <= machine_precision * x_norm_)
            return lm_info::point_stuck;
        if (result.is_within(machine_precision))
            return lm_info::sum_stuck;
        // Building one Jacobian costs an evaluation for each unknown, so the allowance grows with
        // their number: 100 per unknown and 3 unknowns allow 400. It is checked only after a trial
        // step, so the count can pass it.
        if (evaluations_ >= settings_.evaluations_per_unknown * (std::ssize(x_) + 1))
            return lm_info::too_many_evaluations;
        return std::nullopt;
    }

    const residual_function& f_;
    const lm_settings& settings_;
    // The caller's own vector. Only move_to writes to it, so however the run ends it holds the
    // last accepted point, or the initial one.
    vector& x_;
    vector residuals_;
    vector scales_;
    double norm_ = 0;
    double first_norm_ = 0;
    double x_norm_ = 0;
    double radius_ = 0;
    double damping_ = 0;
    int evaluations_ = 0;
    bool has_moved_ = false;
};

} // namespace

lm_info lm_minimize(const residual_function& f, std::vector<double>& x, int residual_count,
                    const lm_settings& settings) {
    // There must be at least as many residuals as unknowns. Tolerances of 0 are allowed; negative
    // ones are not.
    if (x.empty() || residual_count < std::ssize(x) || std::min({settings.ftol, settings.xtol, settings.gtol}) < 0 ||
        settings.evaluations_per_unknown <= 0 || settings.factor <= 0)
        return lm_info::improper_input;
    return minimiser(f, x, residual_count, settings).run();
}

} // namespace solvane::kernels
