"""lanctl in bad surroundings: it says what happened, ends with the documented status, and never hangs beyond its time limit."""
import base64
import hashlib
import re
import resource
import socket
import ssl
import subprocess
import time

import pytest

from lanctl import DONE, NOT_AS_WANTED, NO_ANSWER, USAGE, lanctl
from scripted_server import ENDPOINT, SETTING, ScriptedServer, answer_xml, error_xml, http, one_by_one


def asked(script=None, *arguments, command=("show",), limit="5", **more):
    """What lanctl makes of a server with that script, and the server."""
    with ScriptedServer(script) as server:
        return lanctl("--server", server.url, "--timeout", limit, *arguments, *command, **more), server


def complaint_of(done, status=NO_ANSWER):
    """The one line that lanctl complains with."""
    assert done.returncode == status, done
    lines = done.stderr.splitlines()
    assert len(lines) == 1 and lines[0].startswith("lanctl: "), done.stderr
    return lines[0].removeprefix("lanctl: ")


def closed(_server, _request, _connection):
    raise ConnectionError


# Who answers


def test_a_dead_server():
    with socket.socket() as unused:
        unused.bind(("127.0.0.1", 0))
        address = f"127.0.0.1:{unused.getsockname()[1]}"
        complaint = complaint_of(lanctl("--server", f"http://{address}", "show"))
    assert complaint.startswith(f"{address} is not reached: ")
    assert complaint.endswith("Check that the server is on and its object manager runs, and the address (--server).")


def test_a_name_that_nobody_has():
    assert complaint_of(lanctl("--server", "http://pbx.invalid", "show")).startswith("The name pbx.invalid is not known.")


def test_a_server_that_is_no_cim_server():
    done, server = asked(lambda *_: http("<html><body>It works!</body></html>"))
    assert complaint_of(done) == ("The answer cannot be understood: it is not a CIM-XML response. "
                                  "Check that the address is that of a CIM object manager.")


def test_a_page_that_is_not_there():
    done, server = asked(lambda *_: http("", status="404 Not Found"))
    assert complaint_of(done).startswith(f"127.0.0.1:{server.port} answers HTTP status 404.")


def test_a_server_that_speaks_something_else():
    with ScriptedServer(closed, banner=b"SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n") as server:
        assert complaint_of(lanctl("--server", server.url, "show")).startswith("The answer cannot be understood: ")


# Who is let in


def basic(_server, request, _connection):
    expected = "Basic " + base64.b64encode(b"admin:secret").decode()
    if request.headers.get("authorization") != expected:
        return http("", status="401 Unauthorized", headers='WWW-Authenticate: Basic realm="OpenWBEM"\r\n')
    return None


def digest(_server, request, _connection):
    def md5(text):
        return hashlib.md5(text.encode()).hexdigest()
    given = dict(re.findall(r'(\w+)="?([^",]+)"?', request.headers.get("authorization", "")))
    if given:
        ours = md5(":".join([md5("admin:OpenWBEM:secret"), "nonce1", given["nc"], given["cnonce"], "auth", md5("POST:/cimom")]))
        if given["response"] == ours:
            return None
    return http("", status="401 Unauthorized",
                headers='WWW-Authenticate: Digest realm="OpenWBEM", nonce="nonce1", qop="auth", algorithm=MD5\r\n')


@pytest.mark.parametrize("script", [basic, digest])
def test_a_server_that_asks_for_a_password(script, tmp_path):
    with ScriptedServer(script) as server:
        assert complaint_of(lanctl("--server", server.url, "show")).startswith(
            f"127.0.0.1:{server.port} asks for a user and a password.")
        refused = lanctl("--server", server.url, "--user", "admin", "show", LANCTL_PASSWORD="wrong")
        assert complaint_of(refused).startswith(f"127.0.0.1:{server.port} does not let admin in.")
        assert lanctl("--server", server.url, "--user", "admin", "show", LANCTL_PASSWORD="secret").returncode == DONE
        (tmp_path / "password").write_text("secret\n")
        change = lanctl("--server", server.url, "--user", "admin", "--password-file", tmp_path / "password", "set", "eth1",
                        "mtu=1400", "--yes")
        assert (change.returncode, server.state[ENDPOINT][1]["MaxDataSize"][1]) == (DONE, "1400"), change


def test_a_user_without_password():
    done = lanctl("--user", "admin", "show")
    assert complaint_of(done, USAGE) == "no password for admin: give --password-file or LANCTL_PASSWORD"


@pytest.fixture(scope="module")
def certificate(tmp_path_factory):
    folder = tmp_path_factory.mktemp("tls")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", folder / "key.pem", "-out",
                    folder / "certificate.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, capture_output=True)
    return folder


def test_tls_with_an_unknown_certificate(certificate):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate / "certificate.pem", certificate / "key.pem")
    with ScriptedServer(context=context) as server:
        complaint = complaint_of(lanctl("--server", server.url, "show"))
        assert complaint.startswith(f"The certificate of 127.0.0.1:{server.port} is not trusted: ")
        assert complaint.endswith("--ca FILE names the authority to trust; --insecure takes any certificate.")
        assert server.requests == []
        assert lanctl("--server", server.url, "--insecure", "show").returncode == DONE
        assert lanctl("--server", server.url, "--ca", certificate / "certificate.pem", "show").returncode == DONE
        bad_authority = lanctl("--server", server.url, "--ca", "/nonexistent", "show")
        assert complaint_of(bad_authority).startswith("The authority's file /nonexistent cannot be used.")


def test_tls_on_a_server_that_does_not_speak_it():
    with ScriptedServer() as server:
        done = lanctl("--server", server.url.replace("http:", "https:"), "--timeout", "3", "show")
    assert complaint_of(done)


def test_no_proxy_for_this_machine():
    with ScriptedServer() as server:
        done = lanctl("--server", server.url, "show", http_proxy="http://127.0.0.1:9", all_proxy="http://127.0.0.1:9")
    assert done.returncode == DONE, done


# What is answered


def test_an_answer_cut_off():
    def script(server, request, connection):
        whole = http(server.honest_answer(request))
        connection.sendall(whole[:len(whole) // 2])
        raise ConnectionError
    done, server = asked(script)
    assert complaint_of(done).startswith(f"The connection to 127.0.0.1:{server.port} ended before the whole answer had come.")


def test_an_answer_cut_off_that_does_not_say_its_length():
    def script(server, request, connection):
        connection.sendall(b"HTTP/1.0 200 Ok\r\n\r\n" + server.honest_answer(request).encode()[:-50])
        raise ConnectionError
    done, _ = asked(script)
    assert complaint_of(done).startswith("The answer cannot be understood: ")


def test_no_answer():
    def script(_server, _request, _connection):
        time.sleep(20)
    begun = time.monotonic()
    done, server = asked(script, limit="1")
    assert complaint_of(done).startswith(f"127.0.0.1:{server.port} does not answer within 1 s.")
    assert time.monotonic() - begun < 10


def test_an_answer_byte_by_byte():
    begun = time.monotonic()
    done, server = asked(lambda server, request, connection: one_by_one(http(server.honest_answer(request)), connection, 0.05),
                         limit="1")
    assert complaint_of(done).startswith(f"127.0.0.1:{server.port} does not answer within 1 s.")
    assert time.monotonic() - begun < 10


def test_a_slow_answer_within_the_time_limit():
    def script(_server, _request, _connection):
        time.sleep(0.5)
    done, _ = asked(script, command=("show", "lan"))
    assert done.returncode == DONE, done


def test_a_hundred_megabytes():
    def script(_server, _request, connection):
        connection.sendall(b"HTTP/1.1 200 Ok\r\nContent-Length: 104857600\r\n\r\n")
        for _ in range(100):
            connection.sendall(b" " * 1048576)
    done, server = asked(script)
    assert complaint_of(done).startswith(f"The answer of 127.0.0.1:{server.port} is longer than 4 MB.")
    assert resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss < 200 * 1024


def test_headers_without_end():
    def script(_server, _request, connection):
        connection.sendall(b"HTTP/1.1 200 Ok\r\n")
        for _ in range(200000):
            connection.sendall(b"X-Filler: " + b"x" * 1000 + b"\r\n")
    done, _ = asked(script)
    assert complaint_of(done)


def test_an_answer_to_another_request():
    done, _ = asked(lambda server, request, _: http(answer_xml(request, "", message_id="4711")))
    assert complaint_of(done).startswith("The answer belongs to another request.")


@pytest.mark.parametrize("body", ["", "<CIM>", "\x00\x01\x02", "<!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>", "{}", "<a>" * 10000])
def test_a_malformed_answer(body):
    done, _ = asked(lambda *_: http(body))
    assert complaint_of(done).startswith("The answer cannot be understood: ")


@pytest.mark.parametrize("name", ["Name", "MaxDataSize", "isDhcpEnabled"])
def test_an_instance_without_a_property(name):
    def script(server, *_):
        server.state[ENDPOINT][1].pop(name, None)
    done, _ = asked(script)
    assert complaint_of(done).startswith(f"The server answers something unexpected: ORX_LANEndpoint has no {name}.")


def test_an_instance_with_a_value_of_another_type():
    def script(server, *_):
        server.state[ENDPOINT][1]["MaxDataSize"] = ("sint32", "many")
    done, _ = asked(script)
    assert complaint_of(done).startswith('The server answers something unexpected: ORX_LANEndpoint has a MaxDataSize of "many".')


def test_an_error_of_the_server():
    description = "general error (Error getting host info. #LAN_ERROR_cannotGetHostInfo#)"
    done, _ = asked(lambda server, request, _: http(error_xml(request, 1, description)), command=("show", "lan"))
    assert complaint_of(done, NOT_AS_WANTED) == ("Error getting host info. (LAN_ERROR_cannotGetHostInfo): the server's own host "
                                                 "name cannot be looked up; check /etc/hosts.")


def test_an_error_without_status_line_and_headers():
    # So OpenWBEM answers when a provider fails in an unusual way.
    def script(_server, request, connection):
        connection.sendall(error_xml(request, 1, "NULL COWReference dereferenced").encode())
        raise ConnectionError
    done, _ = asked(script)
    assert complaint_of(done, NOT_AS_WANTED).startswith("NULL COWReference dereferenced.")


def test_values_that_would_steer_a_terminal():
    def script(server, *_):
        server.state[SETTING][0]["DomainName"] = ("string", "a\x1b]0;owned\x07\x1b[2J\x9b31m<b>\u202eevil\x7f")
        server.state[ENDPOINT][1]["Description"] = ("string", "line\nbreak\tand\rreturn")
    for command in (("show",), ("show", "--json"), ("export",)):
        done, _ = asked(script, command=command)
        assert done.returncode == DONE, done
        harmful = [c for c in done.stdout.replace("\n", "") if ord(c) < 32 or 0x7f <= ord(c) <= 0x9f or c == "\u202e"]
        assert harmful == [], (command, done.stdout)
    done, _ = asked(lambda server, request, _: http(error_xml(request, 1, "general error (\x9b31m\x7fboom)")))
    assert complaint_of(done, NOT_AS_WANTED) == "\\xc2\\x9b31m\\x7fboom."


# While something is changed


def set_mtu(server, *options):
    return lanctl("--server", server.url, "--timeout", "5", "set", "eth1", "mtu=1400", "--yes", *options)


def test_the_answer_to_a_change_is_lost_and_the_change_was_made():
    def script(server, request, _connection):
        if request.method == "ModifyInstance":
            server.change(request)
            raise ConnectionError
    with ScriptedServer(script) as server:
        done = set_mtu(server)
        assert done.returncode == DONE, done
        assert "ended before the whole answer had come. eth1 has been changed all the same." in done.stdout
        assert len(server.modifications()) == 1  # it is not sent again


def test_the_answer_to_a_change_is_lost_and_the_change_was_not_made():
    def script(_server, request, _connection):
        if request.method == "ModifyInstance":
            raise ConnectionError
    with ScriptedServer(script) as server:
        done = set_mtu(server)
        assert done.returncode == NOT_AS_WANTED, done
        assert "eth1 has not been changed as wanted." in done.stderr
        assert "eth1 mtu is 1500, not 1400" in done.stderr
        assert len(server.modifications()) == 1


def test_the_server_is_gone_after_a_change():
    def script(server, request, _connection):
        if request.method == "ModifyInstance":
            server.close()
            raise ConnectionError
    with ScriptedServer(script) as server:
        done = lanctl("--server", server.url, "--timeout", "1", "set", "eth1", "mtu=1400", "--yes")
        assert done.returncode == NO_ANSWER, done
        assert "Whether eth1 has been changed is not known." in done.stderr


def test_a_change_that_is_never_answered():
    def script(server, request, _connection):
        if request.method == "ModifyInstance":
            server.change(request)
            time.sleep(20)
    with ScriptedServer(script) as server:
        begun = time.monotonic()
        done = lanctl("--server", server.url, "--timeout", "1", "set", "eth1", "mtu=1400", "--yes")
        assert done.returncode == DONE, done
        assert "does not answer within 1 s. eth1 has been changed all the same." in done.stdout
        assert time.monotonic() - begun < 10


def test_a_server_that_says_yes_and_does_nothing():
    def script(_server, request, _connection):
        return http(answer_xml(request, "")) if request.method == "ModifyInstance" else None
    with ScriptedServer(script) as server:
        done = set_mtu(server)
    assert (done.returncode, done.stderr) == (NOT_AS_WANTED, "eth1 mtu is 1500, not 1400\n"), done


def test_a_refused_change_that_was_made_in_part():
    def script(server, request, _connection):
        if request.method == "ModifyInstance":
            server.state[ENDPOINT][1]["MaxDataSize"] = ("sint32", "1400")
            return http(error_xml(request, 1, "general error (Invalid subnet format)"))
        return None
    with ScriptedServer(script) as server:
        done = lanctl("--server", server.url, "set", "eth1", "mtu=1400", "address=10.0.0.6", "--yes")
    assert done.returncode == NOT_AS_WANTED
    assert done.stderr.splitlines() == [
        "eth1: Invalid subnet format: the mask is not a run of ones followed by zeros; nothing of address, mask and gateway "
        "was changed.", "In force all the same: mtu.", "eth1 address is 10.0.0.5, not 10.0.0.6"]


def test_requests_behind_a_refused_one_are_not_sent():
    def script(_server, request, _connection):
        if request.method == "ModifyInstance":
            return http(error_xml(request, 2, "Access to CIM resource unavailable to client"))
        return None
    with ScriptedServer(script) as server:
        done = lanctl("--server", server.url, "apply", "-", "--yes",
                      text="{endpoints: {eth1: {mtu: 1400}}, lan: {icmp-filter: on}}")
        assert (done.returncode, len(server.modifications())) == (NOT_AS_WANTED, 1), done


def test_one_connection_and_few_requests():
    with ScriptedServer() as server:
        assert lanctl("--server", server.url, "show").returncode == DONE
        assert (server.connections, len(server.requests)) == (1, 3)
        assert lanctl("--server", server.url, "show", "eth1").returncode == DONE
        assert (server.connections, len(server.requests)) == (2, 4)
        assert set_mtu(server).returncode == DONE
        assert (server.connections, server.methods()[4:]) == (
            3, ["EnumerateInstances"] * 3 + ["ModifyInstance"] + ["EnumerateInstances"] * 3)


def test_a_change_carries_keys_and_differing_properties_only():
    with ScriptedServer() as server:
        done = lanctl("--server", server.url, "set", "eth1", "mtu=1400", "gateway=10.0.0.1", "dhcp=off", "--yes")
        assert done.returncode == DONE
        body = server.modifications()[0].body
    assert re.findall(r'<PROPERTY NAME="(\w+)"', body) == ["SystemCreationClassName", "SystemName", "CreationClassName", "Name",
                                                            "MaxDataSize"]
    listed = body.partition('<IPARAMVALUE NAME="PropertyList">')[2]
    assert re.findall("<VALUE>(.*?)</VALUE>", listed) == ["SystemCreationClassName", "SystemName", "CreationClassName", "Name",
                                                          "MaxDataSize"]


def test_no_password_on_the_command_line():
    done = lanctl("--server", "http://admin:secret@127.0.0.1", "show")
    assert complaint_of(done, USAGE).startswith("a server address has no user or password")
    assert lanctl("--password", "secret", "show").returncode == USAGE
