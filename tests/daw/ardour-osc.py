#!/usr/bin/env python3
"""Asks Ardour's OSC surface one question and prints the answer.

Usage: ardour-osc.py SERVER_PORT REPLY_PORT PATH

Sends PATH, without arguments, to Ardour's OSC server on SERVER_PORT of this
machine and prints the first argument of Ardour's answer, which Ardour sends
to REPLY_PORT (the session's manual reply port). Prints nothing if no answer
comes within two seconds.
"""
import socket
import struct
import sys

FORMATS = {"i": ">i", "h": ">q", "f": ">f", "d": ">d"}


def padded(text):
    data = text.encode() + b"\0"
    return data + b"\0" * (-len(data) % 4)


def first_argument(packet):
    """The first argument of an OSC message, or None if it has none."""
    address_end = packet.index(b"\0")
    tags_start = address_end + 1 + (-(address_end + 1) % 4)
    tags_end = packet.index(b"\0", tags_start)
    tags = packet[tags_start + 1:tags_end].decode()
    data_start = tags_end + 1 + (-(tags_end + 1) % 4)
    if not tags or tags[0] not in FORMATS:
        return None
    return struct.unpack_from(FORMATS[tags[0]], packet, data_start)[0]


def main():
    server_port, reply_port, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sock:
        sock.bind(("127.0.0.1", reply_port))
        sock.settimeout(2.0)
        sock.sendto(padded(path) + padded(","), ("127.0.0.1", server_port))
        try:
            while True:
                packet = sock.recv(1024)
                if packet.startswith(padded(path)):
                    print(first_argument(packet))
                    return
        except socket.timeout:
            return


if __name__ == "__main__":
    main()
