/*
 * Holds two fixed tables: the numbers of the products on sale and the names of app events. The
 * product numbers are written once, and ProtectIDs derives the store identifiers from them on its
 * first call, so the two lists cannot drift apart. The event names are written once as rows of a
 * macro, and AppEventsConstants expands those rows three times: into named constants, into the
 * array All and into a count that is checked against the array's size. Nothing here changes once
 * it is built.
 */
#pragma once
// The store products of the game. A product's store identifier is ProductPrefix followed by its
// number in decimal ("com.kabrune58.lorvadine7.5501"); inside the game a product is its number.
#include <array>
#include <string>
#include <vector>

namespace game {

// ProtectNumbers and ProtectIDs() run in parallel: the same position in both means the same
// product. The size 145 is written out, so it has to change together with the list. One number too
// many does not compile; one too few does, and leaves a 0 at the end, which would become an
// identifier ending in ".0". The numbers are not sorted (5201 follows 20004, and 5103 comes last),
// so a lookup has to scan the list and cannot bisect it.
class SDKConstant {
public:
    // The prefix brings its own final dot, so the number is joined on with nothing between. A
    // change here alters all 145 identifiers at once.
    static constexpr const char* ProductPrefix = "com.kabrune58.lorvadine7.";

    // Every product the game sells, in the order the store is asked for their details.
    static constexpr std::array<int, 145> ProtectNumbers = {
        1001,  1002,  1003,  1004,  1005,  1006,  2001,  4001,  4003,  5001,  5002,  5003,  5005,  6001,
        6002,  10001, 10002, 10003, 10004, 20001, 20002, 20003, 20004, 5201,  5202,  5203,  5301,  5401,
        5402,  5403,  5404,  5501,  30001, 30002, 30003, 30004, 30005, 30006, 30007, 30008, 30009, 30010,
        30011, 30101, 30102, 30103, 30104, 30105, 30106, 30107, 30108, 30109, 30110, 30111, 30201, 30202,
        30203, 30204, 30205, 30206, 30207, 30208, 30209, 30210, 30211, 30301, 30302, 30303, 30304, 30305,
        30306, 30307, 30308, 30309, 30310, 30311, 30401, 30402, 30403, 30404, 30405, 30406, 30407, 30408,
        30409, 30410, 30411, 30501, 30502, 30503, 30504, 30505, 30506, 30507, 30508, 30509, 30510, 30511,
        30601, 30602, 30603, 30604, 30605, 30606, 30607, 30608, 30609, 30610, 30611, 30701, 30702, 30703,
        30704, 30705, 30706, 30707, 30708, 30709, 30710, 30711, 30801, 30802, 30803, 30804, 30805, 30806,
        30807, 30808, 30809, 30810, 30811, 30901, 30902, 30903, 30904, 30905, 30906, 30907, 30908, 30909,
        30910, 30911, 13001, 13101, 5103,
    };
    // The same as store identifiers.
    static const std::vector<std::string>& ProtectIDs() {
        // The vector is built on the first call and kept until the program ends. The language runs
        // this initialisation once even when several threads arrive together; the others wait for
        // it. The lambda, called at once by the parentheses after its body, lets the vector be
        // filled in a loop and still be const.
        static const std::vector<std::string> ids = [] {
            // This working list can still be changed; it becomes const when it is handed over to
            // ids.
            std::vector<std::string> out;
            // Keeping the order of the numbers is what keeps the positions equal: ids[0] ends in
            // ".1001", ids[31] in ".5501" and the last, ids[144], in ".5103". The digits come out
            // without padding or separators.
            for (int number : ProtectNumbers)
                out.push_back(ProductPrefix + std::to_string(number));
            // The list is moved out or built in place, so the 145 strings are not copied.
            return out;
        }();
        // Callers share this one vector by reference, and it stays valid until statics are
        // destroyed at program exit. A caller that needs a different list has to copy it first.
        return ids;
    }
};

// The standard event and parameter names of the social network's app-events interface, which the
// publisher bridge passes through: X(name, text). Nothing in the game reads them.
#define APP_EVENTS_CONSTANTS(X)                                                                              \
    X(EVENT_NAME_ACTIVATED_APP, "fb_mobile_activate_app")                                                    \
    X(EVENT_NAME_DEACTIVATED_APP, "fb_mobile_deactivate_app")                                                \
    X(EVENT_NAME_SESSION_INTERRUPTIONS, "fb_mobile_app_interruptions")                                       \
    X(EVENT_NAME_TIME_BETWEEN_SESSIONS, "fb_mobile_time_between_sessions")                                   \
    X(EVENT_NAME_COMPLETED_REGISTRATION, "fb_mobile_complete_registration")                                  \
    X(EVENT_NAME_VIEWED_CONTENT, "fb_mobile_content_view")                                                   \
    X(EVENT_NAME_SEARCHED, "fb_mobile_search")                                                               \
    X(EVENT_NAME_RATED, "fb_mobile_rate")                                                                    \
    X(EVENT_NAME_COMPLETED_TUTORIAL, "fb_mobile_tutorial_completion")                                        \
    X(EVENT_NAME_PUSH_TOKEN_OBTAINED, "fb_mobile_obtain_push_token")                                         \
    X(EVENT_NAME_ADDED_TO_CART, "fb_mobile_add_to_cart")                                                     \
    X(EVENT_NAME_ADDED_TO_WISHLIST, "fb_mobile_add_to_wishlist")                                             \
    X(EVENT_NAME_INITIATED_CHECKOUT, "fb_mobile_initiated_checkout")                                         \
    X(EVENT_NAME_ADDED_PAYMENT_INFO, "fb_mobile_add_payment_info")                                           \
    X(EVENT_NAME_PURCHASED, "fb_mobile_purchase")                                                            \
    X(EVENT_NAME_ACHIEVED_LEVEL, "fb_mobile_level_achieved")                                                 \
    X(EVENT_NAME_UNLOCKED_ACHIEVEMENT, "fb_mobile_achievement_unlocked")                                     \
    X(EVENT_NAME_SPENT_CREDITS, "fb_mobile_spent_credits")                                                   \
    X(EVENT_NAME_CONTACT, "Contact")                                                                         \
    X(EVENT_NAME_CUSTOMIZE_PRODUCT, "CustomizeProduct")                                                      \
    X(EVENT_NAME_DONATE, "Donate")                                                                           \
    X(EVENT_NAME_FIND_LOCATION, "FindLocation")                                                              \
    X(EVENT_NAME_SCHEDULE, "Schedule")                                                                       \
    X(EVENT_NAME_START_TRIAL, "StartTrial")                                                                  \
    X(EVENT_NAME_SUBMIT_APPLICATION, "SubmitApplication")                                                    \
    X(EVENT_NAME_SUBSCRIBE, "Subscribe")                                                                     \
    X(EVENT_NAME_AD_IMPRESSION, "AdImpression")                                                              \
    X(EVENT_NAME_AD_CLICK, "AdClick")                                                                        \
    X(EVENT_NAME_LIVE_STREAMING_START, "fb_sdk_live_streaming_start")                                        \
    X(EVENT_NAME_LIVE_STREAMING_STOP, "fb_sdk_live_streaming_stop")                                          \
    X(EVENT_NAME_LIVE_STREAMING_PAUSE, "fb_sdk_live_streaming_pause")                                        \
    X(EVENT_NAME_LIVE_STREAMING_RESUME, "fb_sdk_live_streaming_resume")                                      \
    X(EVENT_NAME_LIVE_STREAMING_ERROR, "fb_sdk_live_streaming_error")                                        \
    X(EVENT_NAME_LIVE_STREAMING_UPDATE_STATUS, "fb_sdk_live_streaming_update_status")                        \
    X(EVENT_NAME_PRODUCT_CATALOG_UPDATE, "fb_mobile_catalog_update")                                         \
    X(EVENT_PARAM_CURRENCY, "fb_currency")                                                                   \
    X(EVENT_PARAM_REGISTRATION_METHOD, "fb_registration_method")                                             \
    X(EVENT_PARAM_CONTENT_TYPE, "fb_content_type")                                                           \
    X(EVENT_PARAM_CONTENT, "fb_content")                                                                     \
    X(EVENT_PARAM_CONTENT_ID, "fb_content_id")                                                               \
    X(EVENT_PARAM_SEARCH_STRING, "fb_search_string")                                                         \
    X(EVENT_PARAM_SUCCESS, "fb_success")                                                                     \
    X(EVENT_PARAM_MAX_RATING_VALUE, "fb_max_rating_value")                                                   \
    X(EVENT_PARAM_PAYMENT_INFO_AVAILABLE, "fb_payment_info_available")                                       \
    X(EVENT_PARAM_NUM_ITEMS, "fb_num_items")                                                                 \
    X(EVENT_PARAM_LEVEL, "fb_level")                                                                         \
    X(EVENT_PARAM_DESCRIPTION, "fb_description")                                                             \
    X(EVENT_PARAM_SOURCE_APPLICATION, "fb_mobile_launch_source")                                             \
    X(EVENT_PARAM_VALUE_YES, "1")                                                                            \
    X(EVENT_PARAM_VALUE_NO, "0")                                                                             \
    X(EVENT_PARAM_AD_TYPE, "ad_type")                                                                        \
    X(EVENT_PARAM_ORDER_ID, "fb_order_id")                                                                   \
    X(EVENT_PARAM_VALUE_TO_SUM, "_valueToSum")                                                               \
    X(EVENT_PARAM_PRODUCT_CUSTOM_LABEL_0, "fb_product_custom_label_0")                                       \
    X(EVENT_PARAM_PRODUCT_CUSTOM_LABEL_1, "fb_product_custom_label_1")                                       \
    X(EVENT_PARAM_PRODUCT_CUSTOM_LABEL_2, "fb_product_custom_label_2")                                       \
    X(EVENT_PARAM_PRODUCT_CUSTOM_LABEL_3, "fb_product_custom_label_3")                                       \
    X(EVENT_PARAM_PRODUCT_CUSTOM_LABEL_4, "fb_product_custom_label_4")                                       \
    X(EVENT_PARAM_PRODUCT_CATEGORY, "fb_product_category")                                                   \
    X(EVENT_PARAM_PRODUCT_APPLINK_IOS_URL, "fb_product_applink_ios_url")                                     \
    X(EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_STORE_ID, "fb_product_applink_ios_app_store_id")                   \
    X(EVENT_PARAM_PRODUCT_APPLINK_IOS_APP_NAME, "fb_product_applink_ios_app_name")                           \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPHONE_URL, "fb_product_applink_iphone_url")                               \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_STORE_ID, "fb_product_applink_iphone_app_store_id")             \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPHONE_APP_NAME, "fb_product_applink_iphone_app_name")                     \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPAD_URL, "fb_product_applink_ipad_url")                                   \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_STORE_ID, "fb_product_applink_ipad_app_store_id")                 \
    X(EVENT_PARAM_PRODUCT_APPLINK_IPAD_APP_NAME, "fb_product_applink_ipad_app_name")                         \
    X(EVENT_PARAM_PRODUCT_APPLINK_ANDROID_URL, "fb_product_applink_android_url")                             \
    X(EVENT_PARAM_PRODUCT_APPLINK_ANDROID_PACKAGE, "fb_product_applink_android_package")                     \
    X(EVENT_PARAM_PRODUCT_APPLINK_ANDROID_APP_NAME, "fb_product_applink_android_app_name")                   \
    X(EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_URL, "fb_product_applink_windows_phone_url")                 \
    X(EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_ID, "fb_product_applink_windows_phone_app_id")           \
    X(EVENT_PARAM_PRODUCT_APPLINK_WINDOWS_PHONE_APP_NAME, "fb_product_applink_windows_phone_app_name")       \
    X(EVENT_PARAM_PRODUCT_BRAND, "fb_product_brand")                                                         \
    X(EVENT_PARAM_PRODUCT_CONDITION, "fb_product_condition")                                                 \
    X(EVENT_PARAM_PRODUCT_AVAILABILITY, "fb_product_availability")                                           \
    X(EVENT_PARAM_PRODUCT_GENDER, "fb_product_gender")                                                       \
    X(EVENT_PARAM_PRODUCT_PRICE_AMOUNT, "fb_product_price_amount")

namespace DrumvelMobileSDK {
// Each row of the macro gives one member here and one element of All, in the same order. The 35
// EVENT_NAME rows come first, so All[0] is "fb_mobile_activate_app" and All[35] is "fb_currency".
// To add a name, add a row and raise the size of All, along with the number in the assertion's
// message.
struct AppEventsConstants {
// Turns a row into a whole declaration. The semicolon belongs to the macro because the rows follow
// each other with nothing between them.
#define APP_EVENTS_CONSTANT(name, text) static constexpr const char* name = text;
    // A name listed twice stops the compiler here, since a class cannot declare the same member
    // twice. The helper macro is dropped right after use so that it does not reach the files that
    // include this header; APP_EVENTS_CONSTANTS itself stays defined for them.
    APP_EVENTS_CONSTANTS(APP_EVENTS_CONSTANT)
#undef APP_EVENTS_CONSTANT
    static constexpr std::array<const char*, 79> All = {
#define APP_EVENTS_TEXT(name, text) text,
        APP_EVENTS_CONSTANTS(APP_EVENTS_TEXT)
#undef APP_EVENTS_TEXT
    };
// Ignores both arguments and leaves +1 for each row: three rows would give 0 +1 +1 +1, which is 3.
#define APP_EVENTS_COUNT(name, text) +1
    // Catches the case the array does not report itself. A row too many already fails in the
    // initialiser of All, but with a row removed and the size left at 79, All would compile and
    // end in a null pointer. The sum is then 78 and the build stops here.
    static_assert(0 APP_EVENTS_CONSTANTS(APP_EVENTS_COUNT) == All.size(), "79 names, each listed once");
#undef APP_EVENTS_COUNT
};
} // namespace DrumvelMobileSDK

} // namespace game
