/*
 * Turns touches on the K-line chart into a new visible window or a new selection. The window is
 * the half-open index span from rangeFrom up to rangeTo, and range holds its width. Panning and
 * the glide after it go through moveChart, pinching through zoomChart. A tap or long press is
 * resolved to a slot by setSelectedIndexByPoint, which places the cross-hair and then lets
 * setSelectedIndexByIndex refresh the titles and tell the delegate. Moving or pinching hides the
 * selection first, since its position belongs to the old window.
 */
#include <algorithm>
#include <cmath>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/CAGradientLayer.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartDeceleration.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COKLineChartView.hpp"

namespace Swap {

using platform::CGPoint;
using platform::CGRect;
using State = platform::UIGestureRecognizer::State;

// --- Moving and zooming ---

void COKLineChartView::moveChart(int by, bool direction) {
    // by counts points, and direction true means towards lower indices. The selection is dropped
    // even when by is 0, because this happens before the checks.
    if (auto d = delegate.lock()) d->kLineChartScrolled();
    setShowSelection(false);
    sightView_->setHidden(true);
    if (by > 0) {
        const int n = rangeTo - rangeFrom;
        // With few points the size of the step is ignored and the window jumps to one end. With 30
        // points and a oneScreenCount of 20, true gives 0 to 20 and false gives 10 to 30.
        if (options.fewPointsWindow && plotCount < minDataCount) {
            if (oneScreenCount < plotCount) {
                if (direction) {
                    rangeFrom = 0;
                    rangeTo = oneScreenCount;
                } else {
                    rangeFrom = plotCount - oneScreenCount;
                    rangeTo = plotCount;
                }
                nowValueLabel()->setHidden(direction);
            }
            redraw();
            return;
        }
        if (direction && n < plotCount) {
            const int start = rangeFrom - by;
            if (start < 0) {
                rangeFrom = 0;
            } else {
                rangeFrom -= by;
                rangeTo -= by;
            }
            // Signals the delegate when the step reaches or passes index 0, provided at least
            // kPageSize points are there.
            if (start <= 0 && plotCount >= kPageSize)
                if (auto d = delegate.lock()) d->kLinePrePage();
            redraw();
        } else if (!direction && n < plotCount) {
            if (rangeTo + by > plotCount) {
                // rangeFrom must move before rangeTo is overwritten, as it uses the old end. For
                // 40 to 90 out of 95 with by 10, the result is 45 to 95 and the width stays 50.
                rangeFrom += plotCount - rangeTo;
                rangeTo = plotCount;
            } else {
                rangeFrom += by;
                rangeTo += by;
            }
            redraw();
        }
    }
    range = rangeTo - rangeFrom;
}

void COKLineChartView::zoomChart(int by, bool enlarge) {
    const int n = rangeTo - rangeFrom;
    if (enlarge) {
        if (n < kMinRange) return;
        // Both ends move inwards: 20 to 80 with by 5 becomes 25 to 75. The tests against the
        // opposite end keep the span from becoming empty; with by 35, rangeFrom goes to 55 and
        // rangeTo stays at 80.
        const int s = rangeFrom + by, e = rangeTo - by;
        if (n < plotCount && s < rangeTo) rangeFrom = s;
        if (rangeFrom < e) rangeTo = e;
    } else {
        if (n > kMaxRange) return;
        int e = rangeTo + by;
        const int s = rangeFrom - by;
        // What does not fit on one side is given to the other. For 3 to 53 of 100 with by 5, s is
        // -2, so rangeFrom is 0 and e grows from 58 to 60: the width still gains 10.
        if (s < 0) {
            rangeFrom = 0;
            e += -s;
        } else {
            rangeFrom = s;
        }
        if (e > plotCount) {
            rangeTo = plotCount;
            rangeFrom = std::max(0, s + plotCount - e);
        } else {
            rangeTo = e;
        }
    }
    range = rangeTo - rangeFrom;
    redraw();
}

// --- Gestures ---

bool COKLineChartView::shouldReceiveTouch(platform::UIGestureRecognizer& recognizer, const platform::UITouch& touch) {
    if (dynamic_cast<platform::UITapGestureRecognizer*>(&recognizer)) {
        // A tap on the now-price marker belongs to its button, not to the selection.
        const auto hit = touch.view();
        // The marker counts as its own descendant, so a touch on it or on a view inside it is
        // refused; a hidden marker blocks nothing.
        if (hit && nowLineView_ && !nowLineView_->isHidden() && hit->isDescendantOfView(nowLineView_.get()))
            return false;
        return enableTap_;
    }
    if (dynamic_cast<platform::UIPanGestureRecognizer*>(&recognizer)) return enablePan;
    if (dynamic_cast<platform::UIPinchGestureRecognizer*>(&recognizer)) return enablePinch;
    return false;
}

bool COKLineChartView::shouldRecognizeSimultaneouslyWith(platform::UIGestureRecognizer&,
                                                         platform::UIGestureRecognizer& other) {
    // The answer depends on the other recognizer alone. A plain pan, such as that of a surrounding
    // scroll view, falls through to true, so the page can scroll along.
    if (dynamic_cast<platform::UILongPressGestureRecognizer*>(&other)) return false;
    if (dynamic_cast<platform::UIPinchGestureRecognizer*>(&other)) return false;
    if (auto* pan = dynamic_cast<COPanDirectionGestureRecognizer*>(&other))
        return pan->direction != COPanDirectionGestureRecognizer::PanDirection::horizontal;
    return true;
}

void COPanDirectionGestureRecognizer::touchesMoved(const platform::UITouchSet& touches,
                                                   const platform::UIEvent& event) {
    // The base class has to run first because it updates the state and velocity read below.
    platform::UIPanGestureRecognizer::touchesMoved(touches, event);
    if (state() != State::began) return;
    auto v = view();
    const CGPoint velocity = velocityInView(v.get());
    // Decided while the state is began: a horizontal pan moving at 30 across and 80 down is
    // cancelled, while equal speeds pass.
    const bool across = direction == PanDirection::horizontal ? std::abs(velocity.y) > std::abs(velocity.x)
                                                              : std::abs(velocity.x) > std::abs(velocity.y);
    if (across) setState(State::cancelled);
}

bool COKLineChartView::isDecelerating() const {
    return deceleration_ && deceleration_->isRunning();
}

void COKLineChartView::doPinchAction(platform::UIGestureRecognizer& recognizer) {
    if (!enablePinch) return;
    setShowSelection(false);
    sightView_->setHidden(true);
    const auto s = firstVisibleSection();
    if (!s || static_cast<int>(datas.size()) < minDataCount) return;
    const double pw = plotWidth(*s);
    if (!std::isfinite(pw)) return;
    auto& pinch = static_cast<platform::UIPinchGestureRecognizer&>(recognizer);
    const double scale = pinch.scale;
    const double width = s->frame.width() - s->padding.left - s->padding.right;
    // Number of slots that would fit at the pinched size. For a width of 300, slots of 6 and a
    // scale of 1.2 it is 300 / 7.2 + 1, cut to 42. With range at 50 the difference is 8, and
    // zoomChart takes 4 from each end.
    const int wanted = static_cast<int>(width / (pw * scale) + (scale > 1 ? 1 : 0));
    const int d = std::abs(range - wanted);
    // An odd difference cannot be split evenly over both ends, so it waits. The scale is reset
    // after a step and not before, which lets small movements add up until one is due.
    if (d >= 1 && d % 2 == 0) {
        zoomChart(d / 2, scale > 1);
        pinch.scale = 1;
    }
    if (auto del = delegate.lock()) del->kLineChartPinched();
}

void COKLineChartView::doPanAction(platform::UIGestureRecognizer& recognizer) {
    auto* pan = dynamic_cast<COPanDirectionGestureRecognizer*>(&recognizer);
    if (!pan || pan->direction != COPanDirectionGestureRecognizer::PanDirection::horizontal) return;
    if (!enablePan) return;
    setShowSelection(false);
    sightView_->setHidden(true);
    const auto s = firstVisibleSection();
    if (!s) return;
    const double pw = plotWidth(*s);
    auto d = delegate.lock();
    switch (pan->state()) {
        case State::began:
            if (deceleration_) deceleration_->stop();
            if (d) d->kLineChartScrolled();
            break;
        case State::changed: {
            const double t = pan->translationInView(this).x;
            // Translation builds up until it exceeds one slot, then is turned into whole slots and
            // zeroed. With slots of 8, a translation of -20 is 2.5 slots, rounded to 3, towards
            // higher indices.
            if (std::isfinite(pw) && std::abs(t) > pw) {
                moveChart(static_cast<int>(std::round(std::abs(t) / pw)), t > 0);
                pan->setTranslation({0, 0}, this);
            }
            if (d) d->kLineChartScrolled();
            break;
        }
        case State::ended:
        case State::cancelled:
            // Stored before the glide starts, since decelerationStep measures in this width and
            // not in a fresh one.
            decelerationPlotWidth_ = pw;
            startDeceleration(pan->velocityInView(this));
            if (d) d->kLineChartScrolled();
            break;
        default:
            break;
    }
}

void COKLineChartView::startDeceleration(CGPoint velocity) {
    decelerationStartX_ = 0;
    if (!deceleration_) deceleration_ = std::make_shared<CODeceleration>();
    // The chart holds the deceleration object, which is given this callback; a strong pointer in
    // it could keep the chart alive through itself.
    const std::weak_ptr<COKLineChartView> weak = self();
    deceleration_->start(bounds().origin, velocity, 2, [weak](CGPoint center) {
        if (auto chart = weak.lock()) chart->decelerationStep(center.x);
    });
}

void COKLineChartView::decelerationStep(double x) {
    if (rangeFrom == 0) return;
    const double pw = decelerationPlotWidth_;
    const double d = std::abs(x - decelerationStartX_);
    // The width test guards the division. With slots of 8, x = 20 moves 3 slots and becomes the
    // new base; x = 25 is 5 away and does nothing, x = 30 is 10 away and moves 1.
    if (std::isfinite(pw) && pw > 0 && d > pw) {
        moveChart(static_cast<int>(std::round(d / pw)), x > 0);
        decelerationStartX_ = x;
    }
}

void COKLineChartView::doTapAction(platform::UIGestureRecognizer& recognizer) {
    if (!enableTap_) return;
    auto d = delegate.lock();
    if (!options.tapSelectsPoint) {
        sightView_->setHidden(true);
        setShowSelection(false);
        if (d) d->kLineChartScrolled();
        return;
    }
    const CGPoint p = recognizer.locationInView(this);
    const auto [index, s] = getSectionByTouchPoint(p);
    if (!s) return;
    if (s->paging) {
        // An empty series list would make the modulo below divide by zero. With three series,
        // index 2 wraps to 0.
        if (s->series.empty()) return;
        s->selectedIndex = (s->selectedIndex + 1) % static_cast<int>(s->series.size());
        redraw();
        if (d)
            d->kLineChartDidFlipPageSeries(*this, *s, *s->series[static_cast<std::size_t>(s->selectedIndex)],
                                           s->selectedIndex);
    } else if (s->valueType == COSectionValueType::master) {
        doLongPressAction(recognizer);
    } else {
        setShowSelection(false);
        if (!showSelection_) sightView_->setHidden(true);
        if (d) d->kLineChartPinched();
    }
}

void COKLineChartView::doLongPressAction(platform::UIGestureRecognizer& recognizer) {
    const CGPoint p = recognizer.locationInView(this);
    const auto [index, s] = getSectionByTouchPoint(p);
    if (!s || s->paging || s->valueType != COSectionValueType::master) return;
    double x = p.x;
    const int loaded = static_cast<int>(datas.size());
    // At the newest end x is moved 60 to the right, and setSelectedIndexByPoint takes 60 off again
    // when it places the line, so the two numbers must change together. With slots of 10, no
    // insets and rangeFrom 50, a touch at 105 becomes 165, hits index 66, and the line is centred
    // at 105.
    if (range < loaded && rangeTo == loaded) x += 60;
    setSelectedIndexByPoint({x, p.y});
}

// --- Selection ---

void COKLineChartView::styleSelectionLabels() {
    selectedYAxisLabel_->indexLabel->setFont(labelFont);
    selectedYAxisLabel_->fillcolor = selectedBGColor;
    // fillcolor is read in draw, so a repaint has to be requested after it changes.
    selectedYAxisLabel_->setNeedsDisplay();
    selectedYAxisLabel_->indexLabel->setTextColor(selectedTextColor);
    selectedXAxisLabel_->setFont(labelFont);
    selectedXAxisLabel_->setBackgroundColor(selectedBGColor);
    selectedXAxisLabel_->setTextColor(selectedTextColor);
}

void COKLineChartView::placeSelectedValue(const CGRect& f, double y, const std::string& text) {
    const double h = labelSize.height;
    // The text must be set before the width is measured from it. A text 58.2 wide on a 46 axis
    // gives 59 + 5 = 64; the 5 matches the right margin in COSelectedYAxisLabel::layoutSubviews.
    selectedYAxisLabel_->indexLabel->setText(text);
    // As wide as the value, the axis at the least: a long figure grows into the chart, whole.
    const double width =
        std::max<double>(yAxisLabelWidth, std::ceil(selectedYAxisLabel_->indexLabel->intrinsicContentSize().width) + 5);
    double yx = 0;
    switch (showYAxisLabel) {
        case COYAxisShowPosition::right:
            yx = f.maxX() - width - selectedYAxisLabel_->leftInset;
            break;
        case COYAxisShowPosition::left:
            yx = f.minX();
            break;
        case COYAxisShowPosition::none:
            selectedYAxisLabel_->setHidden(true);
            break;
    }
    selectedYAxisLabel_->setFrame({yx, y - (h + 6) / 2, width + selectedYAxisLabel_->leftInset, h + 6});
}

void COKLineChartView::setSelectedIndexByPoint(CGPoint p) {
    if (!enableTap_ || datas.empty() || (p.x == 0 && p.y == 0)) return;
    // Not a structured binding: lambdas below capture the section, which clang cannot do with one.
    const auto sectionHit = getSectionByTouchPoint(p);
    const auto& s = std::get<1>(sectionHit);
    if (!s) return;
    COSectionPtr last;
    for (const auto& section : sections)
        if (!section->hidden) last = section;
    const auto xSection = getSecionWhichShowXAxis();
    if (!last || !xSection) return;

    styleSelectionLabels();
    const int decimals = s->yAxis.decimal;
    selectedPoint = p;

    const int loaded = static_cast<int>(datas.size());
    double shift = rangeTo == loaded ? 60 : 0;
    double pw = plotWidth(*s);
    if (std::isnan(pw)) return;
    if (loaded < minDataCount) {
        pw = normalPlotWidth;
        shift = 0;
    }
    const CGRect f = s->frame;
    const auto& q = s->padding;
    int found = -1;
    for (int i = rangeFrom; i < rangeTo; ++i) {
        // Slots are half-open, so a point on a border belongs to the slot on its right. A point
        // outside the slots leaves the old selectedIndex and cross-hair in place.
        const double from = pw * (i - rangeFrom) + q.left + padding.left;
        if (from <= p.x && p.x < pw * (i - rangeFrom + 1) + q.left + padding.left) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    selectedIndex = found;
    const auto& item = datas[static_cast<std::size_t>(found)];
    const double c = f.minX() + q.left + pw * (found - rangeFrom) + pw / 2 - shift;

    // Compared before the frame is changed, so a tick is felt when the line reaches another
    // position and not on each small finger movement.
    if (horizontalLineView_->frame().minX() != c - 0.75) {
        platform::UIImpactFeedbackGenerator(platform::UIImpactFeedbackGenerator::Style::Light).impactOccurred();
        ++impacts_;
    }
    // horizontalLineView_ is the upright line, 1.5 wide, and verticalLineView_ below is the level
    // one.
    horizontalLineView_->setFrame({c - 0.75, padding.top, 1.5, last->frame.maxY() - s->padding.top - 30});

    double y = p.y, value = 0;
    // In this mode the level line snaps to the entry's value and y is derived from it; otherwise y
    // is the finger's and the value is read from it.
    if (selectedPosition == COChartSelectedPosition::onClosePrice) {
        auto visible = [&](const char* key) {
            const auto series = s->getSeries(key);
            return series && !series->hidden;
        };
        if (visible("Candle") || visible("Timeline"))
            value = item->closePrice;
        else if (visible("Volume"))
            value = item->vol;
        y = s->getLocalY(value);
    } else {
        value = s->getRawValue(y);
    }
    verticalLineView_->setFrame({f.minX() + q.left, y - lineWidth / 2, f.width() - q.left - q.right, lineWidth});

    const double h = labelSize.height;
    placeSelectedValue(f, y, chartFixed(value, decimals));
    // Nor is the latest price's label, where the two meet on the axis.
    if (nowValueLabel_ && !selectedYAxisLabel_->isHidden() &&
        nowValueLabel_->frame().intersects(selectedYAxisLabel_->frame()))
        nowValueLabel_->setHidden(true);

    const std::string time = ch_newGetTimeByStamp(item->time, "yyyy-MM-dd HH:mm");
    selectedXAxisLabel_->setText(time);
    const double w = ch_newSizeWithConstrained(time, labelFont, {1e9, 1e9}).width + 6;
    // Centred on the line, then pushed inside the section: with a section from 0 to 300, w 110 and
    // c 290, 235 becomes 190.
    double xx = c - w / 2;
    if (xx < s->frame.minX()) xx = s->frame.minX();
    if (xx + w > s->frame.maxX()) xx = s->frame.maxX() - w;
    selectedXAxisLabel_->setFrame({xx, xSection->frame.maxY(), w, h});
    sightView_->setCenter({c, y});

    if (auto d = delegate.lock())
        d->kLineChartViewOfYAxis(*this, *selectedXAxisLabel_, *selectedYAxisLabel_->indexLabel);
    setShowSelection(true);
    sightView_->setHidden(false);
    for (const auto& v : std::vector<std::shared_ptr<platform::UIView>>{
             verticalLineView_, horizontalLineView_, selectedXAxisLabel_, selectedYAxisLabel_, sightView_})
        bringSubviewToFront(v);
    setSelectedIndexByIndex(found);
}

void COKLineChartView::setSelectedIndexByIndex(int i) {
    // The index must lie both in the window and in datas. From here on titles are refreshed and
    // the delegate is told, but the cross-hair is not moved.
    if (i < rangeFrom || i >= rangeTo || i >= static_cast<int>(datas.size())) return;
    selectedIndex = i;
    const auto& item = datas[static_cast<std::size_t>(i)];
    auto d = delegate.lock();
    for (const auto& s : sections) {
        if (s->hidden) continue;
        // A title from the delegate wins over the section's own; null from it falls back to the
        // built-in title if showTitle is set.
        if (auto title = d ? d->kLineChartTitleForHeaderInSection(*this, *s, i, item) : nullptr) {
            s->drawTitleForHeader(title);
        } else if (s->showTitle) {
            if (s->paging) {
                if (s->selectedIndex >= 0 && s->selectedIndex < static_cast<int>(s->series.size()))
                    if (auto line =
                            s->getTitleAttributesByIndex(i, *s->series[static_cast<std::size_t>(s->selectedIndex)]))
                        s->setHeader(*line);
            } else {
                COTitleLine titles;
                for (const auto& series : s->series)
                    if (auto line = s->getTitleAttributesByIndex(i, *series))
                        titles.insert(titles.end(), line->begin(), line->end());
                s->setHeader(titles);
            }
        }
    }
    if (d) d->kLineChartDidSelectAt(*this, i, item);
}

// --- Cross-hair views ---

std::shared_ptr<COHorizontalXLineView> COHorizontalXLineView::create() {
    return std::make_shared<COHorizontalXLineView>();
}

COHorizontalXLineView::COHorizontalXLineView() : platform::UIView(CGRect{}) {
    auto gradient = platform::CAGradientLayer::layer();
    gradient->setColors({chartThemeColor("kline.viewbg"), chartThemeColor("kline.viewbgIcon25")});
    gradient->setLocations({0, 0.4});
    layer()->addSublayer(gradient);
    gradient_ = gradient;
}

void COHorizontalXLineView::setHidden(bool hidden) {
    platform::UIView::setHidden(hidden);
    setNeedsDisplay();
}

void COHorizontalXLineView::layoutSubviews() {
    setAlpha(0.3);
    // A sublayer does not follow its view's size by itself, so the gradient is fitted at each
    // layout.
    gradient_->setFrame(bounds());
}

std::shared_ptr<COSelectedYAxisLabel> COSelectedYAxisLabel::create(const CGRect& frame) {
    auto label = std::make_shared<COSelectedYAxisLabel>(frame);
    // Attached here and not in the constructor, so a label made without create() has no visible
    // text until indexLabel is added.
    label->addSubview(label->indexLabel);
    return label;
}

COSelectedYAxisLabel::COSelectedYAxisLabel(const CGRect& frame)
    : platform::UIView(frame), indexLabel(platform::UILabel::create()), fillcolor(platform::UIColor::clearColor()) {
    setBackgroundColor(platform::UIColor::clearColor());
    indexLabel->setTextAlignment(platform::NSTextAlignment::right);
}

void COSelectedYAxisLabel::layoutSubviews() {
    const auto b = bounds();
    indexLabel->setFrame({leftInset, 0, b.width() - leftInset - 5, b.height()});
}

void COSelectedYAxisLabel::draw(const CGRect&) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto b = bounds();
    context->beginPath();
    // A box with a tip at the middle of its left side. For bounds of 70 by 20 and a leftInset of 6
    // the corners are (6,1), (70,1), (70,19), (6,19) and (0,10).
    context->moveTo({leftInset, 1});
    context->addLineTo({b.width(), 1});
    context->addLineTo({b.width(), b.height() - 1});
    context->addLineTo({leftInset, b.height() - 1});
    context->addLineTo({0, b.height() / 2});
    context->closePath();
    context->setLineWidth(1);
    context->setStrokeColor(chartThemeColor("kline.viewborder"));
    context->setFillColor(fillcolor);
    context->drawPath(platform::CGPathDrawingMode::fillStroke);
}

}  // namespace Swap
