// The purchases of the SDK component: the one purchase road (Pay), its result, the recovery of
// purchases the store finished on its own, product numbers and display prices.
#include <charconv>
#include <sstream>
#include <string>

#include "framework/Log.h"
#include "framework/SettingComponent.h"
#include "game/core/GameEntry.h"
#include "game/core/WebUtility.h"
#include "game/data/meta/DataTableUtilityShop.h"
#include "game/entry/SDKComponent.h"
#include "game/shop/MallManager.h"
#include "game/ui/CommonUtilityUI.h"

namespace game {

namespace {

// A float as the default number formatting writes it: the shortest text that reads back the same
// ("0.99", "4.99", "2").
std::string DefaultNumber(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

} // namespace

void SDKComponent::Pay(const std::string& productId,
                       std::function<void(bool success, const std::string& message)> buyCallBack) {
    if (!m_SDK) {
        fw::Log::Error("SDKComponent.Pay: the SDK has not been started (InitSDK); the purchase of " +
                       productId + " fails.");
        m_Trace.purchases.push_back({productId, "FAILURE"});
        if (buyCallBack) buyCallBack(false, "SDK未初始化");
        return;
    }
    if (!WebUtility::HasNetwork()) {
        CommonUtilityUI::FlyUIText(NoNetworkKey);
        m_Trace.purchases.push_back({productId, "FAILURE"});
        if (buyCallBack) buyCallBack(false, "没有网络连接");
        return;
    }
    // One purchase at a time: the store's adapter holds one result callback, so a second purchase
    // started now would take over the first one's result.
    if (m_Paying) {
        fw::Log::Warning("商品" + m_Paying->productId + "正在支付，忽略购买" + productId + "的请求。");
        return;
    }
    m_Paying = Paying{productId, std::move(buyCallBack), 0.f};
    m_CheckPay[productId] = true;
    WaitingMask(true, MaskType::WAITPAY);
    m_SDK->Pay(ProductPrefix + productId, [this](bool success, const std::string& message) {
        if (!m_Paying) return; // already ended by its time-out
        if (!success && m_SDK) m_SDK->ForgetPayCallBack();
        EndPay(success, message);
    });
}

void SDKComponent::EndPay(bool success, const std::string& message) {
    Paying paying = std::move(*m_Paying);
    m_Paying.reset();
    m_CheckPay[paying.productId] = false;
    WaitingMask(false, MaskType::NONE);
    m_Trace.purchases.push_back({paying.productId, success ? "SUCCESS" : "FAILURE"});
    if (paying.callBack) paying.callBack(success, message);
    if (!success) return;
    if (fw::SettingComponent* settings = GameEntry::Setting()) {
        settings->SetBool("IsPay", true);
        settings->Save();
    }
    UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
}

bool SDKComponent::ApplyRecoveredOrder(int id) {
    try {
        return MallManager::Instance().RecoverBuy(id);
    } catch (const std::exception& e) {
        fw::Log::Error("恢复购买：商品{0}无法补发：{1}", id, e.what());
        return false;
    }
}

void SDKComponent::RecoverBuy(const std::string& productId) {
    const int id = GetProductId(productId);
    fw::Log::Info("恢复购买：" + productId);
    m_Trace.purchases.push_back({std::to_string(id), "RECOVERED"});
    // The store tells of this order once: one the mall cannot apply now is kept to be retried.
    if (!ApplyRecoveredOrder(id)) MallManager::Instance().KeepUnrecoveredOrder(id);
    UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
}

void SDKComponent::CheckRecover() {
    if (MallManager::Instance().RetryUnrecoveredOrders() > 0)
        UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
    if (!m_SDK) return;
    const std::string productId = m_SDK->CheckRecover();
    if (productId.empty()) return;
    const int id = GetProductId(productId);
    fw::Log::Info("恢复购买：" + productId);
    m_Trace.purchases.push_back({std::to_string(id), "RECOVERED"});
    // The adapter keeps its order until the mall has applied it, so the next check retries it.
    if (!ApplyRecoveredOrder(id)) return;
    UpLoadAllDbData(nullptr, false, CloudUploadTrigger::Purchase);
    m_SDK->RemoveRecoverData(productId);
}

int SDKComponent::GetProductId(const std::string& productId) {
    std::string_view number = productId;
    const std::string_view prefix = ProductPrefix;
    // Every occurrence of the prefix goes, as the store's identifiers carry it once at the front.
    std::string rest;
    for (size_t at = 0; at < number.size();) {
        const size_t found = number.find(prefix, at);
        if (found == std::string_view::npos) {
            rest.append(number.substr(at));
            break;
        }
        rest.append(number.substr(at, found - at));
        at = found + prefix.size();
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) {
        fw::Log::Error("GetProductId: \"" + productId + "\" is not a product number; 0 is used.");
        return 0;
    }
    return value;
}

std::string SDKComponent::GetGoodsPrice(int id) {
    const std::string answer = m_SDK ? m_SDK->GetGoodsPrice(id) : std::string();
    fw::Log::Debug("{0}---获取的价格：{1}", id, answer);
    if (!answer.empty()) return answer;
    if (!m_NormalPrice) {
        m_NormalPrice.emplace();
        const std::string symbol = m_CurrencySymbol.empty() ? std::string("$") : m_CurrencySymbol;
        for (const DRRechargeLib* row : DataTableUtility::GetAllDRRechargeLib()) {
            const auto& price = row->RechargePrice();
            if (price.size() >= 3 && price[0] == 1.f)
                (*m_NormalPrice)[row->Id()] = symbol + DefaultNumber(price[2]);
        }
    }
    const auto it = m_NormalPrice->find(id);
    return it != m_NormalPrice->end() ? it->second : std::string();
}

} // namespace game
