#include "wire/ServerAddress.hpp"

#include <gtest/gtest.h>

using namespace lanctl::wire;

TEST(ServerAddress, isAUrlWhosePathIsTheNamespace)
{
    const ServerAddress address = parseServerAddress("https://pbx1:8443/root/other/");
    EXPECT_EQ(address.scheme, "https");
    EXPECT_EQ(address.host, "pbx1");
    EXPECT_EQ(address.port, "8443");
    EXPECT_EQ(address.cimNamespace, "root/other");
    EXPECT_EQ(address.requestUrl(), "https://pbx1:8443/cimom");
    EXPECT_EQ(address.hostAndPort(), "pbx1:8443");
}

TEST(ServerAddress, hasTheUsualPortsAndNamespace)
{
    EXPECT_EQ(parseServerAddress("http://pbx1").port, "5988");
    EXPECT_EQ(parseServerAddress("https://pbx1").port, "5989");
    EXPECT_EQ(parseServerAddress("http://pbx1").cimNamespace, "root/cimv2");
    EXPECT_EQ(parseServerAddress("http://pbx1/").cimNamespace, "root/cimv2");
    EXPECT_EQ(parseServerAddress("pbx1:80").requestUrl(), "http://pbx1:80/cimom");
}

TEST(ServerAddress, canBeOfIpv6)
{
    const ServerAddress address = parseServerAddress("http://[2001:db8::1]/root/cimv2");
    EXPECT_EQ(address.host, "2001:db8::1");
    EXPECT_EQ(address.requestUrl(), "http://[2001:db8::1]:5988/cimom");
}

TEST(ServerAddress, knowsThisMachine)
{
    for (const char* host : {"127.0.0.1", "127.0.1.1", "localhost", "pbx.localhost", "[::1]"})
        EXPECT_TRUE(parseServerAddress(std::string("http://") + host).isLoopback()) << host;
    for (const char* host : {"10.0.0.1", "notlocalhost", "[2001:db8::1]", "128.0.0.1"})
        EXPECT_FALSE(parseServerAddress(std::string("http://") + host).isLoopback()) << host;
}

TEST(ServerAddress, hasNoPlaceForUserOrPassword)
{
    EXPECT_THROW(parseServerAddress("http://admin@pbx1"), BadServerAddress);
    EXPECT_THROW(parseServerAddress("http://admin:secret@pbx1"), BadServerAddress);
}

TEST(ServerAddress, refusesWhatIsNoUrlOfAServer)
{
    for (const char* text :
         {"", "http://", "ftp://pbx1", "file:///etc/passwd", "http://pbx1:99999", "http://a b"})
        EXPECT_THROW(parseServerAddress(text), BadServerAddress) << text;
}
