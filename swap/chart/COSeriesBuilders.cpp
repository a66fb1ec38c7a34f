/*
 * Builds chart series for price, volume and the technical indicators. A builder starts an empty
 * series under a COSeriesKey, makes its models through the helpers of the unnamed namespace, and
 * appends them to chartModels in a fixed order. No market values are computed here: models from
 * builtModel start with an empty COChartItems, and are told apart by a string key made of
 * indicator, period and value name. The section passed to a builder is set on all the models it
 * makes, so one series belongs to one section. The combined builders call the simpler ones and
 * gather their models under a new series.
 */
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COSection.hpp"

namespace Swap {

namespace {

// The styles and title colour are taken by value and moved into the model, so a caller that still
// needs them passes a copy. The title and the key are separate strings: a candle has an empty
// title but still carries a key.
template <typename Model>
std::shared_ptr<Model> builtModel(COChartStyle up, COChartStyle down, const std::string& title,
                                  std::shared_ptr<platform::UIColor> titleColor, const std::string& key,
                                  const std::shared_ptr<COSection>& section) {
    auto model =
        std::make_shared<Model>(std::move(up), std::move(down), title, std::move(titleColor), COChartItems{}, 2, 0.165);
    // Key and section are not constructor arguments, so they are set here before the model is
    // handed out; a model made without this helper has to set its section itself, as volumeColumn
    // does.
    model->key = key;
    model->section = section;
    return model;
}

// Up and down get the same style, so the line keeps one colour whichever way the value moves. Both
// styles and the title share the one UIColor object.
std::shared_ptr<COLineModel> colouredLine(const std::shared_ptr<platform::UIColor>& color, const std::string& title,
                                          const std::string& key, const std::shared_ptr<COSection>& section) {
    return builtModel<COLineModel>({color, true}, {color, true}, title, color, key, section);
}

COSeriesPtr newSeries(const std::string& key) {
    auto series = std::make_shared<COSeries>();
    series->key = key;
    return series;
}

// A line per period, keyed prefix + "_" + n + "_" + value key.
COSeriesPtr periodSeries(const std::string& seriesKey, const std::vector<int>& num, const COColors& colors,
                         const std::string& valueKey, const std::shared_ptr<COSection>& section) {
    auto series = newSeries(seriesKey);
    // The shorter list decides how many lines there are: periods 5, 10 and 30 with two colours
    // give lines for 5 and 10 only. If either list is empty, the series is returned with its key
    // and no models.
    for (std::size_t i = 0; i < num.size() && i < colors.size(); ++i) {
        const std::string n = std::to_string(num[i]);
        // Title and key differ in their underscores: with a series key of "MA", period 5 and value
        // key "Volume", the title is "MA5" and the key "MA_5_Volume". A period listed twice gives
        // two models with the same key.
        series->chartModels.push_back(
            colouredLine(colors[i], seriesKey + n, seriesKey + "_" + n + "_" + valueKey, section));
    }
    return series;
}

// The model comes from the getVolume factory and not from builtModel, so the section must be set
// afterwards. The flag marks this column as the volume title model, which the column in
// getVolumeSAM is not given.
std::shared_ptr<COChartModel> volumeColumn(COChartStyle up, COChartStyle down,
                                           const std::shared_ptr<COSection>& section) {
    auto model = COChartModel::getVolume(std::move(up), std::move(down), COSeriesKey::volume);
    model->section = section;
    model->isVolumeTitleModel = true;
    return model;
}

}  // namespace

// One line serves as the whole series. The single showGuide flag switches the maximum and the
// minimum marks together.
COSeriesPtr COSeries::getTimelinePrice(std::shared_ptr<platform::UIColor> color, SectionPtr section, bool showGuide,
                                       COUltimateValueStyle, double lineWidth) {
    auto series = newSeries(COSeriesKey::timeline);
    auto model = colouredLine(color, chartBundleText("Price"), "Timeline_Timeline", section);
    model->useTitleColor = false;
    model->showMaxVal = showGuide;
    model->showMinVal = showGuide;
    model->lineWidth = lineWidth;
    series->chartModels.push_back(model);
    return series;
}

// The series and its only model carry the same key, COSeriesKey::candle. The title is empty, and
// showGuide again governs both extreme marks.
COSeriesPtr COSeries::getCandlePrice(COChartStyle upStyle, COChartStyle downStyle,
                                     std::shared_ptr<platform::UIColor> titleColor, SectionPtr section, bool showGuide,
                                     COUltimateValueStyle ultimateValueStyle) {
    auto series = newSeries(COSeriesKey::candle);
    auto model = builtModel<COCandleModel>(std::move(upStyle), std::move(downStyle), "", std::move(titleColor),
                                           COSeriesKey::candle, section);
    model->useTitleColor = false;
    model->showMaxVal = showGuide;
    model->showMinVal = showGuide;
    model->ultimateValueStyle = std::move(ultimateValueStyle);
    series->chartModels.push_back(model);
    return series;
}

COSeriesPtr COSeries::getDefaultVolume(COChartStyle upStyle, COChartStyle downStyle, SectionPtr section) {
    auto series = newSeries(COSeriesKey::volume);
    series->chartModels.push_back(volumeColumn(std::move(upStyle), std::move(downStyle), section));
    return series;
}

// The chosen series key also starts the line titles and model keys, so the choice between EMA and
// MA reaches all three. The value key ends the model key and names the values averaged: "Timeline"
// for price, "Volume" for volume.
COSeriesPtr COSeries::getMA(bool isEMA, const std::vector<int>& num, const COColors& colors,
                            const std::string& valueKey, SectionPtr section) {
    return periodSeries(isEMA ? COSeriesKey::ema : COSeriesKey::ma, num, colors, valueKey, section);
}

COSeriesPtr COSeries::getPriceMA(bool isEMA, const std::vector<int>& num, const COColors& colors, SectionPtr section) {
    return getMA(isEMA, num, colors, "Timeline", section);
}

COSeriesPtr COSeries::getVolumeMA(bool isEMA, const std::vector<int>& num, const COColors& colors, SectionPtr section) {
    return getMA(isEMA, num, colors, "Volume", section);
}

// The result has the volume key and holds the column first, then the average lines: two periods
// with two colours give three models. The lines keep the keys getMA gave them, though the series
// that held them is dropped.
COSeriesPtr COSeries::getVolumeWithMA(COChartStyle upStyle, COChartStyle downStyle, bool isEMA,
                                      const std::vector<int>& num, const COColors& colors, SectionPtr section) {
    auto volume = getDefaultVolume(std::move(upStyle), std::move(downStyle), section);
    auto ma = getMA(isEMA, num, colors, "Volume", section);
    auto series = newSeries(COSeriesKey::volume);
    // Only the pointers are copied. The two helper series end with this call, while their models
    // live on in the returned one.
    series->chartModels = volume->chartModels;
    series->chartModels.insert(series->chartModels.end(), ma->chartModels.begin(), ma->chartModels.end());
    return series;
}

// Periods and colours pair up by index, so the rule of the shorter list in periodSeries applies
// here as well.
COSeriesPtr COSeries::getRSI(const std::vector<int>& num, const COColors& colors, SectionPtr section) {
    return periodSeries(COSeriesKey::rsi, num, colors, "Timeline", section);
}

COSeriesPtr COSeries::getWR(const std::vector<int>& num, const COColors& colors, SectionPtr section) {
    return periodSeries(COSeriesKey::wr, num, colors, "Timeline", section);
}

// Exactly three lines in the order K, D, J. Their keys carry no period, unlike those of RSI and
// WR.
COSeriesPtr COSeries::getKDJ(std::shared_ptr<platform::UIColor> kc, std::shared_ptr<platform::UIColor> dc,
                             std::shared_ptr<platform::UIColor> jc, SectionPtr section) {
    auto series = newSeries(COSeriesKey::kdj);
    series->chartModels.push_back(colouredLine(kc, "K", "KDJ_K", section));
    series->chartModels.push_back(colouredLine(dc, "D", "KDJ_D", section));
    series->chartModels.push_back(colouredLine(jc, "J", "KDJ_J", section));
    return series;
}

// The bars are added before the two lines. The up and down styles belong to the bars alone, and
// barc colours only their title.
COSeriesPtr COSeries::getMACD(std::shared_ptr<platform::UIColor> difc, std::shared_ptr<platform::UIColor> deac,
                              std::shared_ptr<platform::UIColor> barc, COChartStyle upStyle, COChartStyle downStyle,
                              SectionPtr section) {
    auto series = newSeries(COSeriesKey::macd);
    series->chartModels.push_back(
        builtModel<COBarModel>(std::move(upStyle), std::move(downStyle), "MACD", barc, "MACD_BAR", section));
    series->chartModels.push_back(colouredLine(difc, "DIF", "MACD_DIF", section));
    series->chartModels.push_back(colouredLine(deac, "DEA", "MACD_DEA", section));
    return series;
}

// The key prefix "BOLL_" is written out and not derived from COSeriesKey::boll, so a change to
// that constant would leave these model keys as they are.
COSeriesPtr COSeries::getBOLL(std::shared_ptr<platform::UIColor> bollc, std::shared_ptr<platform::UIColor> ubc,
                              std::shared_ptr<platform::UIColor> lbc, SectionPtr section) {
    auto series = newSeries(COSeriesKey::boll);
    series->chartModels.push_back(colouredLine(bollc, "BOLL", "BOLL_BOLL", section));
    series->chartModels.push_back(colouredLine(ubc, "UB", "BOLL_UB", section));
    series->chartModels.push_back(colouredLine(lbc, "LB", "BOLL_LB", section));
    return series;
}

COSeriesPtr COSeries::getSAR(COChartStyle upStyle, COChartStyle downStyle,
                             std::shared_ptr<platform::UIColor> titleColor, double plotPaddingExt, SectionPtr section) {
    auto series = newSeries(COSeriesKey::sar);
    auto model = builtModel<CORoundModel>(std::move(upStyle), std::move(downStyle), "SAR", std::move(titleColor), "SAR",
                                          section);
    model->plotPaddingExt = plotPaddingExt;
    series->chartModels.push_back(model);
    return series;
}

// The period is part of the title and of both keys: 60 gives the title "SAM60", the line key
// "SAM_60_Volume" and the column key "SAM_60_Volume_BAR". The suffix keeps the column's key
// distinct from the line's.
COSeriesPtr COSeries::getVolumeSAM(int num, COChartStyle barStyle, std::shared_ptr<platform::UIColor> lineColor,
                                   SectionPtr section) {
    auto series = newSeries(COSeriesKey::sam);
    const std::string n = std::to_string(num);
    const std::string key = "SAM_" + n + "_Volume";
    series->chartModels.push_back(colouredLine(lineColor, "SAM" + n, key, section));
    // One style is used for up and down, so the columns do not change colour with direction. It is
    // passed twice, and therefore copied and not moved.
    auto column = COChartModel::getVolume(barStyle, barStyle, key + "_BAR");
    column->section = section;
    series->chartModels.push_back(column);
    return series;
}

// The price counterpart of getVolumeSAM: keys end in "_Timeline", and candles take the place of
// columns. Their title colour is taken from the bar style, as no separate one is passed.
COSeriesPtr COSeries::getPriceSAM(int num, COChartStyle barStyle, std::shared_ptr<platform::UIColor> lineColor,
                                  SectionPtr section) {
    auto series = newSeries(COSeriesKey::sam);
    const std::string n = std::to_string(num);
    const std::string key = "SAM_" + n + "_Timeline";
    series->chartModels.push_back(colouredLine(lineColor, "SAM" + n, key, section));
    auto candle = builtModel<COCandleModel>(barStyle, barStyle, "", barStyle.color, key + "_BAR", section);
    candle->drawShadow = false;
    series->chartModels.push_back(candle);
    return series;
}

// Unlike getVolumeWithMA, the combined series is keyed as SAM and not as volume. It holds three
// models in order: the plain volume column, the SAM line and the SAM column.
COSeriesPtr COSeries::getVolumeWithSAM(COChartStyle upStyle, COChartStyle downStyle, int num, COChartStyle barStyle,
                                       std::shared_ptr<platform::UIColor> lineColor, SectionPtr section) {
    auto series = newSeries(COSeriesKey::sam);
    series->chartModels.push_back(volumeColumn(std::move(upStyle), std::move(downStyle), section));
    auto sam = getVolumeSAM(num, std::move(barStyle), std::move(lineColor), section);
    series->chartModels.insert(series->chartModels.end(), sam->chartModels.begin(), sam->chartModels.end());
    return series;
}

}  // namespace Swap
