#pragma once
// The store products of the game. A product's store identifier is ProductPrefix followed by its
// number in decimal ("com.kabrune58.lorvadine7.5501"); inside the game a product is its number.
#include <array>
#include <string>
#include <vector>

namespace game {

class SDKConstant {
public:
    static constexpr const char* ProductPrefix = "com.kabrune58.lorvadine7.";

    // Every product the game sells, in the order the store is asked for their details.
    static constexpr std::array<int, 143> ProtectNumbers = {
        1001,  1002,  1003,  1004,  1005,  1006,  2001,  4001,  4003,  5001,  5002,  5003,  5005,
        6001,  6002,  10001, 10002, 10003, 10004, 20001, 20002, 20003, 20004, 5201,  5202,  5203,
        5301,  5401,  5402,  5403,  5404,  5501,  30001, 30002, 30003, 30004, 30005, 30006, 30007,
        30008, 30009, 30010, 30011, 30101, 30102, 30103, 30104, 30105, 30106, 30107, 30108, 30109,
        30110, 30111, 30201, 30202, 30203, 30204, 30205, 30206, 30207, 30208, 30209, 30210, 30211,
        30301, 30302, 30303, 30304, 30305, 30306, 30307, 30308, 30309, 30310, 30311, 30401, 30402,
        30403, 30404, 30405, 30406, 30407, 30408, 30409, 30410, 30411, 30501, 30502, 30503, 30504,
        30505, 30506, 30507, 30508, 30509, 30510, 30511, 30601, 30602, 30603, 30604, 30605, 30606,
        30607, 30608, 30609, 30610, 30611, 30701, 30702, 30703, 30704, 30705, 30706, 30707, 30708,
        30709, 30710, 30711, 30801, 30802, 30803, 30804, 30805, 30806, 30807, 30808, 30809, 30810,
        30811, 30901, 30902, 30903, 30904, 30905, 30906, 30907, 30908, 30909, 30910, 30911, 5103,
    };
    // The same as store identifiers.
    static const std::vector<std::string>& ProtectIDs() {
        static const std::vector<std::string> ids = [] {
            std::vector<std::string> out;
            for (int number : ProtectNumbers)
                out.push_back(ProductPrefix + std::to_string(number));
            return out;
        }();
        return ids;
    }
};

} // namespace game
