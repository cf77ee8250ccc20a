#include "platform/json/ordered_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "std_hash_collisions.h"

namespace {

using json::OrderedJson;
using ::testing::ElementsAreArray;

std::vector<std::string> Names(const OrderedJson& object) {
  std::vector<std::string> names;
  for (const auto& member : object.items()) names.push_back(member.key());
  return names;
}

// Small objects are searched and big ones hashed: both sizes go through each case.
class OrderedJsonSizes : public ::testing::TestWithParam<int> {
 protected:
  // "{"k0":0,"k1":1,...}" with the given number of members.
  static std::string ObjectText(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
      if (i > 0) text += ",";
      text += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
  }
  static std::vector<std::string> KeyNames(int members) {
    std::vector<std::string> names;
    for (int i = 0; i < members; ++i) names.push_back("k" + std::to_string(i));
    return names;
  }
};

TEST_P(OrderedJsonSizes, KeepsTheOrderReadAndWritesTheSameBytes) {
  const std::string text = ObjectText(GetParam());
  const OrderedJson parsed = OrderedJson::parse(text);
  EXPECT_EQ(parsed.dump(), text);
  EXPECT_THAT(Names(parsed), ElementsAreArray(KeyNames(GetParam())));
  for (int i = 0; i < GetParam(); ++i) {
    ASSERT_TRUE(parsed.contains("k" + std::to_string(i)));
    EXPECT_EQ(parsed.at("k" + std::to_string(i)), i);
  }
  EXPECT_FALSE(parsed.contains("K0"));
  EXPECT_EQ(parsed.find("missing"), parsed.end());
}

// A name read twice keeps its first place and its last value, as with the library's own
// ordered type.
TEST_P(OrderedJsonSizes, ANameReadTwiceKeepsItsFirstPlaceAndItsLastValue) {
  std::string text = ObjectText(GetParam());
  text.insert(text.size() - 1, ",\"k0\":\"again\",\"new\":1,\"k0\":\"last\"");
  const OrderedJson parsed = OrderedJson::parse(text);
  const nlohmann::ordered_json library = nlohmann::ordered_json::parse(text);
  EXPECT_EQ(parsed.dump(), library.dump());
  EXPECT_EQ(parsed["k0"], "last");
  EXPECT_EQ(parsed.size(), static_cast<std::size_t>(GetParam()) + 1);
}

TEST_P(OrderedJsonSizes, AddingErasingAndFindingAgreeWithTheOrder) {
  OrderedJson object = OrderedJson::parse(ObjectText(GetParam()));
  std::vector<std::string> names = KeyNames(GetParam());
  object["added"] = true;
  names.push_back("added");
  object.erase("k1");
  names.erase(names.begin() + 1);
  object.erase(object.find("k0"));
  names.erase(names.begin());
  EXPECT_THAT(Names(object), ElementsAreArray(names));
  // Every member is still found where it now stands, and a new one goes last.
  for (const std::string& name : names) EXPECT_EQ(object.find(name).key(), name);
  EXPECT_FALSE(object.contains("k0"));
  object["k0"] = 0;
  EXPECT_EQ(Names(object).back(), "k0");
  const OrderedJson copy = object;
  EXPECT_EQ(copy, object);
  EXPECT_TRUE(copy.contains("added"));
  object.clear();
  EXPECT_TRUE(object.empty());
  EXPECT_FALSE(object.contains("added"));
  object["x"] = 1;
  EXPECT_EQ(object.dump(), R"({"x":1})");
}

INSTANTIATE_TEST_SUITE_P(SmallAndBig, OrderedJsonSizes, ::testing::Values(3, 15, 16, 40, 5000));

// Whoever writes a mailbox or a settings file can give its names one value of the standard
// library's hash; a look-up must still pass only a few slots, or reading n names takes n
// squared steps.
TEST(OrderedJson, NamesSharingOneStandardHashAreFoundAfterAFewSlots) {
  const std::vector<std::string> names = test_support::NamesSharingOneStdHash(4096);
  const std::size_t sharedHash = std::hash<std::string_view>{}(names[0]);
  for (const std::string& name : names) {
    ASSERT_EQ(std::hash<std::string_view>{}(name), sharedHash) << name;
  }
  std::string text = "{";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "\"" : ",\"") + names[i] + "\":" + std::to_string(i);
  }
  text += ",\"" + names[7] + "\":\"last\"}";

  const OrderedJson parsed = OrderedJson::parse(text);
  ASSERT_EQ(parsed.size(), names.size());
  EXPECT_THAT(Names(parsed), ElementsAreArray(names));
  EXPECT_EQ(parsed.at(names[7]), "last");
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != 7) {
      ASSERT_EQ(parsed.at(names[i]), i) << names[i];
    }
  }
  EXPECT_LT(parsed.get_ref<const OrderedJson::object_t&>().LongestProbe(), names.size() / 16);

  // Built member by member, as the writers do.
  OrderedJson built = OrderedJson::object();
  for (const std::string& name : names) built[name] = name.size();
  EXPECT_LT(built.get_ref<const OrderedJson::object_t&>().LongestProbe(), names.size() / 16);
}

}  // namespace
